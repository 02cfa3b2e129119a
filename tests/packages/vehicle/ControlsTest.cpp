/*
 * Feeds keys, touches and direct calls into a set of vehicle controls and reads the result off the
 * VehicleController. Input is only queued or noted when it is given; it reaches the vehicle when
 * frames run, so each test steps frames between an input and its check. Arrow buttons and steering
 * wheel share the steering, and the mobile control type decides which of the two is shown.
 */
#include "UiFixture.h"
#include "packages/vehicle/SteeringWheel.h"
#include "packages/vehicle/VehicleButton.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleControls.h"

using namespace engine;
using namespace vehicle;

namespace {

// A control canvas as a level lays it out: pedals and handbrake always
// shown, the arrows in one group and the wheel in another. Screen and canvas
// are 1920 x 1080, so a box at (x, y) from the centre is at screen point
// (960 + x, 540 - y).
class ControlsTest : public testing_support::UiTest {
protected:
    // Builds the whole canvas by hand and links the vehicle and both steering groups to the
    // controls before the first frame runs. Tests find the buttons again by the names given here.
    void SetUp() override {
        UiTest::SetUp();
        car = &GameObject::create("Truck").addComponent<VehicleController>();
        Canvas& canvas = makeCanvas("VehicleCanvas");
        controls = &canvas.gameObject().addComponent<VehicleControls>();
        controls->vehicle = car;
        button("gasBtn", canvas.gameObject(), {800, -400}, VehicleAction::Gas);
        button("brakeBtn", canvas.gameObject(), {600, -400}, VehicleAction::Brake);
        button("handBrakebtn", canvas.gameObject(), {700, -200}, VehicleAction::Handbrake);
        GameObject& arrows = makeBox("touchButtons", canvas.gameObject(), {0, 0}, {0, 0});
        button("leftBtn", arrows, {-800, -400}, VehicleAction::Left);
        button("rightBtn", arrows, {-600, -400}, VehicleAction::Right);
        GameObject& wheelObject = makeBox("steeringWheel", canvas.gameObject(), {-700, -300}, {300, 300});
        wheel = &wheelObject.addComponent<SteeringWheel>();
        controls->touchButtons = &arrows;
        controls->steeringWheel = &wheelObject;
        // Lets the controls apply the control type once, so tests may look at which group is shown
        // without stepping first.
        frames(1);
    }
    void button(const char* name, GameObject& parent, Vec2 at, VehicleAction action) {
        makeBox(name, parent, at, {160, 160}).addComponent<VehicleButton>().action = action;
    }
    // Canvas y grows upward and screen y downward, hence the minus: the gas at (800, -400) is
    // touched at (1760, 940).
    static Vec2 screen(Vec2 fromCentre) { return {960 + fromCentre.x, 540 - fromCentre.y}; }

    VehicleController* car = nullptr;
    VehicleControls* controls = nullptr;
    SteeringWheel* wheel = nullptr;
};

TEST_F(ControlsTest, KeysDriveTheVehicleWhileHeld) {
    struct Case {
        Key key;
        float throttle, brake, steer;
        bool handbrake;
    };
    const Case cases[] = {
        {Key::W, 1, 0, 0, false},          {Key::UpArrow, 1, 0, 0, false},    {Key::S, 0, 1, 0, false},
        {Key::DownArrow, 0, 1, 0, false},  {Key::A, 0, 0, -1, false},         {Key::LeftArrow, 0, 0, -1, false},
        {Key::D, 0, 0, 1, false},          {Key::RightArrow, 0, 0, 1, false}, {Key::Space, 0, 0, 0, true},
    };
    // Each key is let go before the next is pressed, so every row starts from rest. One frame must
    // be enough for the full value, as the comparisons are exact.
    for (const Case& c : cases) {
        InputSystem::current().queueKey(c.key, true);
        frames(1);
        EXPECT_EQ(car->throttle(), c.throttle) << keyName(c.key);
        EXPECT_EQ(car->brake(), c.brake) << keyName(c.key);
        EXPECT_EQ(car->steer(), c.steer) << keyName(c.key);
        EXPECT_EQ(car->handbrake(), c.handbrake) << keyName(c.key);
        InputSystem::current().queueKey(c.key, false);
        frames(1);
        EXPECT_EQ(car->throttle() + car->brake() + car->steer(), 0) << keyName(c.key) << " let go";
        EXPECT_FALSE(car->handbrake());
    }
}

TEST_F(ControlsTest, TwoFingersHoldGasAndRightAtOnce) {
    // The last argument tells the fingers apart; a finger's Up must carry the number of its Down,
    // or the wrong button would be released.
    touch(TouchAction::Down, screen({800, -400}), 1);
    touch(TouchAction::Down, screen({-600, -400}), 2);
    frames(2);
    EXPECT_EQ(car->throttle(), 1);
    EXPECT_EQ(car->steer(), 1);
    touch(TouchAction::Up, screen({-600, -400}), 2);
    frames(2);
    EXPECT_EQ(car->steer(), 0);
    EXPECT_EQ(car->throttle(), 1) << "the other finger still holds the gas";
    touch(TouchAction::Up, screen({800, -400}), 1);
    frames(2);
    EXPECT_EQ(car->throttle(), 0);
}

TEST_F(ControlsTest, SceneButtonsPressAndReleaseByCode) {
    auto* handbrake = GameObject::find("handBrakebtn")->getComponent<VehicleButton>();
    ASSERT_NE(handbrake, nullptr);
    handbrake->press();
    frames(1);
    EXPECT_TRUE(car->handbrake());
    // The pressed look is a smaller or larger scale on the button's own transform, set by press()
    // just as by a finger.
    EXPECT_EQ(handbrake->transform().localScale().x, VehicleButton::kPressedScale);
    handbrake->release();
    frames(1);
    EXPECT_FALSE(car->handbrake());
}

TEST_F(ControlsTest, TheMobileControlTypeShowsArrowsOrTheWheel) {
    GameObject& arrows = *controls->touchButtons;
    GameObject& wheelObject = *controls->steeringWheel;
    // Nothing has set a type yet, so this is the starting value. It is read and set through the
    // class, not through this canvas's controls.
    EXPECT_EQ(VehicleControls::mobileControlType(), MobileControlType::TouchScreen);
    EXPECT_TRUE(arrows.activeSelf());
    EXPECT_FALSE(wheelObject.activeSelf());
    VehicleControls::setMobileControlType(MobileControlType::SteeringWheel);
    frames(1);
    EXPECT_FALSE(arrows.activeSelf());
    EXPECT_TRUE(wheelObject.activeSelf());
    // A held arrow that gets hidden lets go.
    VehicleControls::setMobileControlType(MobileControlType::TouchScreen);
    frames(1);
    GameObject::find("rightBtn")->getComponent<VehicleButton>()->press();
    // No release() is called and no frame runs between the press and the switch: hiding the button
    // is all that can end its hold.
    VehicleControls::setMobileControlType(MobileControlType::SteeringWheel);
    frames(2);
    EXPECT_EQ(car->steer(), 0);
}

TEST_F(ControlsTest, TurningTheWheelClockwiseSteersRightAndItSpringsBack) {
    VehicleControls::setMobileControlType(MobileControlType::SteeringWheel);
    frames(1);
    const Vec2 centre{-700, -300};
    // From the top of the wheel a quarter turn clockwise to its right side.
    touch(TouchAction::Down, screen(centre + Vec2{0, 120}));
    frames(1);
    // Nine moves of 10 degrees, 120 units from the centre and so inside the 300 unit box. The
    // angle counts clockwise from the top, which is why sine gives x and cosine y: i = 9 ends at
    // (120, 0), the right side.
    for (int i = 1; i <= 9; ++i) {
        const float a = static_cast<float>(i) * 10 * kDegToRad;
        touch(TouchAction::Move, screen(centre + Vec2{120 * std::sin(a), 120 * std::cos(a)}));
        frames(1);
    }
    EXPECT_NEAR(wheel->angle(), 90, 1);
    // Steering is the wheel's angle as a share of maxAngle; with a maxAngle of 180, say, a quarter
    // turn would steer 0.5.
    EXPECT_NEAR(car->steer(), 90 / wheel->maxAngle, 0.01);
    // Lifted where the last move ended, so the release itself adds no turn.
    touch(TouchAction::Up, screen(centre + Vec2{120, 0}));
    frames(30);
    // Exactly 0, not nearly: the spring must come to rest at the centre, or the vehicle would keep
    // drifting to one side.
    EXPECT_EQ(wheel->angle(), 0);
    EXPECT_EQ(car->steer(), 0);
}

// A scene that reads the keys itself: the controls' own keys no longer
// drive, what the scene holds does, beside the buttons and the wheel.
TEST_F(ControlsTest, WhatASceneHoldsDrivesInsteadOfTheControlsOwnKeys) {
    // The keys queued next stay down for the whole test, so every later value comes from hold(), a
    // button or the wheel.
    controls->readsKeys = false;
    InputSystem::current().queueKey(Key::W, true);
    InputSystem::current().queueKey(Key::Space, true);
    frames(1);
    EXPECT_EQ(car->throttle(), 0);
    EXPECT_FALSE(car->handbrake());
    // What is held stays in force over the following frames until hold() is called again.
    controls->hold({.throttle = 1, .brake = 0, .steer = -1, .handbrake = true});
    frames(1);
    EXPECT_EQ(car->throttle(), 1);
    EXPECT_EQ(car->steer(), -1);
    EXPECT_TRUE(car->handbrake());
    // Held left against the right arrow: the sum, so straight on.
    GameObject::find("rightBtn")->getComponent<VehicleButton>()->press();
    frames(1);
    EXPECT_EQ(car->steer(), 0);
    // And with the wheel shown, the held steering turns it on.
    VehicleControls::setMobileControlType(MobileControlType::SteeringWheel);
    frames(2);
    // The right arrow was hidden with its group and no longer counts against the held -1.
    EXPECT_EQ(car->steer(), -1);
    // A default value lets go of everything; the wheel, too, must stop steering within the one
    // frame.
    controls->hold({});
    frames(1);
    EXPECT_EQ(car->throttle() + car->steer(), 0);
    EXPECT_FALSE(car->handbrake());
}

}  // namespace
