// The sticks: their value from where the finger is, knob travel, dead zone,
// axes, snapping, and the fixed, floating and dynamic bases, under the touch
// button manager's fingers and under the event system's pointer.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/JoystickWebGL.h"
#include "game/input/TouchButtonManager.h"
#include "game/input/VariableJoystickShoot.h"

using namespace game;
using engine::TouchAction;
using engine::Vec2;
using joystick::AxisOptions;
using joystick::JoystickType;

namespace {

constexpr float kRadius = 100;               // the base is 200 x 200
// The touch area is centred 400 right and 400 up from the canvas corner with the base in its
// middle; touches count y from the top, which gives 680.
constexpr Vec2 kBaseCentre{400, 1080 - 400};  // screen pixels, top-left origin

// With both anchors on one point, the size delta is the widget's real size and the position counts
// from that point.
engine::RectTransform& rect(engine::GameObject& o, Vec2 anchor, Vec2 at, Vec2 size) {
    engine::RectTransform& r = *engine::rectTransformOf(o);
    r.setAnchorMin(anchor);
    r.setAnchorMax(anchor);
    r.setSizeDelta(size);
    r.setAnchoredPosition(at);
    return r;
}

// A touch area of 600 x 600 around the base, on a canvas of its own.
template <class StickType>
StickType& makeStick(StickType*& out) {
    // Each stick needs a canvas above it; without one it logs an error when it starts.
    engine::GameObject& canvas = engine::createUiObject("StickCanvas");
    canvas.addComponent<engine::Canvas>();
    engine::GameObject& area = engine::createUiObject("Stick", &canvas);
    rect(area, {0, 0}, {400, 400}, {600, 600});
    area.addComponent<engine::Image>();
    engine::GameObject& base = engine::createUiObject("background", &area);
    engine::GameObject& knob = engine::createUiObject("handle", &base);
    // The component is added before its base and knob are set. That works because start waits for
    // the first frame, so no frame may run before this function is done.
    StickType& stick = area.addComponent<StickType>();
    stick.background = &rect(base, {0.5f, 0.5f}, {0, 0}, {2 * kRadius, 2 * kRadius});
    // The knob begins off-centre, so a later knob position of (0, 0) comes from the stick and is
    // not left over from the layout.
    stick.handle = &rect(knob, {0, 0}, {30, 30}, {80, 80});
    out = &stick;
    return stick;
}

// Knob positions are in canvas units with y up, while baseCentre gives screen pixels with y down;
// the two cannot be compared directly.
Vec2 knobAt(const joystick::Stick& s) { return s.handle->anchoredPosition(); }
Vec2 baseCentre(const joystick::Stick& s) { return s.background->screenCenter(); }
// From the base's centre: x right, y up, in radii.
Vec2 offset(float x, float y) { return {kBaseCentre.x + x * kRadius, kBaseCentre.y - y * kRadius}; }

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

class JoystickTest : public testing_support::EngineTest {
protected:
    // A stick under the touch button manager; its start runs in the first frame.
    template <class StickType>
    StickType& managed() {
        StickType* stick = nullptr;
        makeStick(stick);
        auto& manager = engine::GameObject::create("GameScene").addComponent<TouchButtonManager>();
        // The manager passes fingers on to the buttons in this list.
        manager.touchButtons.push_back(stick);
        // The caller gets the stick before any frame has run, so it can still set the mode, ranges
        // and axes that start may read.
        return *stick;
    }
    // Each call queues one change of finger 1 and runs one frame, so a press followed by a move
    // takes two frames.
    void finger(TouchAction action, Vec2 at) {
        engine::InputSystem::current().queueTouch(action, 1, at);
        frames(1);
    }
};

TEST_F(JoystickTest, TheValueFollowsTheFingerWithinTheSticksSettings) {
    // The input is the drag with unused axes dropped, then cut to length 1; the knob goes input *
    // handleRange * radius. {2, 0} with a range of 1.5 gives input {1, 0} and knob {150, 0}.
    // Dropping the axis comes first: {-2, 2} on the horizontal axis gives -1, where cutting first
    // would give -0.71. Beyond the dead zone the input is not rescaled: 0.3 stays 0.3.
    struct Case {
        const char* name;
        Vec2 drag;  // in radii from the centre, y up
        float handleRange, deadZone;
        AxisOptions axes;
        Vec2 input, knob;
    } cases[] = {
        {"twice the radius to the right", {2, 0}, 1, 0, AxisOptions::Both, {1, 0}, {100, 0}},
        {"inside the base", {0.5f, -0.25f}, 1, 0, AxisOptions::Both, {0.5f, -0.25f}, {50, -25}},
        {"a longer knob travel", {2, 0}, 1.5f, 0, AxisOptions::Both, {1, 0}, {150, 0}},
        {"a negative travel counts as positive", {0, 2.5f}, -0.5f, 0, AxisOptions::Both, {0, 1}, {0, 50}},
        {"within the dead zone", {0.1f, 0}, 1, 0.2f, AxisOptions::Both, {0, 0}, {0, 0}},
        {"a negative dead zone counts as positive", {0, -0.1f}, 1, -0.2f, AxisOptions::Both, {0, 0}, {0, 0}},
        {"beyond the dead zone", {0.3f, 0}, 1, 0.2f, AxisOptions::Both, {0.3f, 0}, {30, 0}},
        {"vertical only", {0.5f, 0.5f}, 1, 0, AxisOptions::Vertical, {0, 0.5f}, {0, 50}},
        {"horizontal only, beyond the rim", {-2, 2}, 1, 0, AxisOptions::Horizontal, {-1, 0}, {-100, 0}},
        {"diagonal beyond the rim", {2, 2}, 1, 0, AxisOptions::Both, {std::sqrt(0.5f), std::sqrt(0.5f)},
         {100 * std::sqrt(0.5f), 100 * std::sqrt(0.5f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each case: makeStick puts every stick in the same place, so one left
        // over would lie under the same finger.
        startEngine();
        auto& stick = managed<JoystickWebGL>();
        stick.handleRange = c.handleRange;
        stick.deadZone = c.deadZone;
        stick.axisOptions = c.axes;
        frames(1);
        // The press on the centre binds the finger with no input yet. The drags stay within 250
        // pixels of it on each axis, inside the touch area, which reaches 300.
        finger(TouchAction::Down, kBaseCentre);
        finger(TouchAction::Move, offset(c.drag.x, c.drag.y));
        expectNear(stick.input, c.input, "input");
        expectNear(stick.Direction(), c.input, "direction");
        expectNear(knobAt(stick), c.knob, "knob");
        finger(TouchAction::Up, offset(c.drag.x, c.drag.y));
        // The lifted finger is still reported in its last frame; the stick is released one frame
        // later, when the finger is gone.
        frames(1);
        expectNear(stick.input, {0, 0}, "input after the release");
        expectNear(knobAt(stick), {0, 0}, "knob after the release");
    }
}

TEST_F(JoystickTest, SnappedAxesGiveMinusOneZeroOrOneBySector) {
    // With both axes on, a direction near one axis gives 0 on the other: 10 and 170 degrees have
    // no horizontal part, 80 and 100 no vertical, and 30 and -60 keep both. With a single axis
    // there are no sectors, so 10 degrees still gives a horizontal 1.
    struct Case {
        float degreesFromUp;  // to the right
        AxisOptions axes;
        float horizontal, vertical;
    } cases[] = {
        {30, AxisOptions::Both, 1, 1},   {10, AxisOptions::Both, 0, 1},    {80, AxisOptions::Both, 1, 0},
        {100, AxisOptions::Both, 1, 0},  {170, AxisOptions::Both, 0, -1},  {-60, AxisOptions::Both, -1, 1},
        {10, AxisOptions::Horizontal, 1, 0}, {170, AxisOptions::Vertical, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degreesFromUp);
        startEngine();
        auto& stick = managed<JoystickWebGL>();
        stick.snapX = stick.snapY = true;
        stick.axisOptions = c.axes;
        frames(1);
        const float a = c.degreesFromUp * engine::kDegToRad;
        finger(TouchAction::Down, kBaseCentre);
        // The angle runs from straight up, so the sine gives x and the cosine y. At 0.8 radii the
        // finger is inside the rim: 30 degrees is about (0.4, 0.69), which snaps to (1, 1).
        finger(TouchAction::Move, offset(0.8f * std::sin(a), 0.8f * std::cos(a)));
        // Snapped values are whole numbers, so they are compared exactly.
        EXPECT_EQ(stick.Horizontal(), c.horizontal);
        EXPECT_EQ(stick.Vertical(), c.vertical);
    }
}

TEST_F(JoystickTest, AFloatingBaseShowsUnderTheFingerOnlyWhileHeld) {
    auto& stick = managed<VariableJoystickWebGL>();
    // The mode has to be set before the first frame, as start hides a floating base.
    stick.joystickType = JoystickType::Floating;
    frames(1);
    EXPECT_FALSE(stick.background->gameObject().activeSelf());
    // Inside the touch area, which covers x 100 to 700 and y 380 to 980 on screen, but off the
    // resting base, which begins at y 580.
    const Vec2 press{300, 500};
    finger(TouchAction::Down, press);
    EXPECT_TRUE(stick.background->gameObject().activeSelf());
    expectNear(baseCentre(stick), press, "base under the finger");
    // The base is centred on the press, so a press alone steers nowhere, wherever in the area it
    // lands.
    expectNear(stick.input, {0, 0}, "input at the press");
    finger(TouchAction::Up, press);
    frames(1);
    EXPECT_FALSE(stick.background->gameObject().activeSelf());
}

TEST_F(JoystickTest, ADynamicBaseIsDraggedAlongBeyondTheThreshold) {
    auto& stick = managed<VariableJoystickWebGL>();
    stick.joystickType = JoystickType::Dynamic;
    // The setter drops the sign, so -1 is read back as 1; the threshold is measured in radii.
    stick.MoveThreshold(-1);
    frames(1);
    EXPECT_EQ(stick.MoveThreshold(), 1);
    const Vec2 press{300, 500};
    finger(TouchAction::Down, press);
    finger(TouchAction::Move, {press.x + 3 * kRadius, press.y});
    // Three radii out, one allowed: the base follows by two.
    expectNear(baseCentre(stick), {press.x + 2 * kRadius, press.y}, "base dragged along");
    // After the base has followed, the finger is exactly one radius from its centre, which is full
    // input.
    expectNear(stick.input, {1, 0}, "input");
    // Within the threshold the base stays.
    finger(TouchAction::Move, {press.x + 2.5f * kRadius, press.y});
    // The finger is now half a radius from the moved base; a base that has been dragged along does
    // not go back by itself.
    expectNear(baseCentre(stick), {press.x + 2 * kRadius, press.y}, "base within the threshold");
}

TEST_F(JoystickTest, AFixedBaseStaysWhereTheLayoutPutIt) {
    auto& stick = managed<VariableJoystickWebGL>();
    stick.joystickType = JoystickType::Dynamic;
    frames(1);
    // The mode changes after start here, so SetMode itself has to bring the base back to the Fixed
    // state.
    stick.SetMode(JoystickType::Fixed);
    EXPECT_TRUE(stick.background->gameObject().activeSelf());
    // This press is away from the base's centre; in the other two modes the base would come to the
    // finger.
    finger(TouchAction::Down, {300, 500});
    finger(TouchAction::Move, offset(2.5f, 0));
    expectNear(baseCentre(stick), kBaseCentre, "base");
    expectNear(stick.input, {1, 0}, "input");
}

TEST_F(JoystickTest, TheShootingSticksSayWhetherTheyAreHeld) {
    auto& managedStick = managed<VariableJoystickShootWebGL>();
    // This stick goes into no manager's list, so the event system's pointer is what drives it.
    VariableJoystickShoot* pointerStick = nullptr;
    makeStick(pointerStick);
    // The pointer stick sits to the right of the managed one.
    engine::rectTransformOf(pointerStick->gameObject())->setAnchoredPosition({1400, 400});
    frames(1);

    finger(TouchAction::Down, kBaseCentre);
    EXPECT_TRUE(managedStick.isShoot);
    finger(TouchAction::Up, kBaseCentre);
    // The hold ends once the finger is gone, one frame after the lift.
    frames(1);
    EXPECT_FALSE(managedStick.isShoot);

    // The event system's pointer: a second finger is not followed.
    const Vec2 centre = baseCentre(*pointerStick);
    auto& input = engine::InputSystem::current();
    // Finger 1 has already lifted, so finger 2 is the one touch on the screen and acts as the
    // pointer.
    input.queueTouch(TouchAction::Down, 2, centre);
    frames(1);
    EXPECT_TRUE(pointerStick->isShoot);
    input.queueTouch(TouchAction::Move, 2, {centre.x + 3 * kRadius, centre.y});
    frames(1);
    // Three radii out is still a full 1, since the input is cut at the rim.
    EXPECT_EQ(pointerStick->Horizontal(), 1);
    input.queueTouch(TouchAction::Up, 2, {centre.x + 3 * kRadius, centre.y});
    frames(2);
    EXPECT_FALSE(pointerStick->isShoot);
    EXPECT_EQ(pointerStick->Horizontal(), 0);
}

TEST_F(JoystickTest, ASceneSetsUpAShootingStickByItsFields) {
    // The prefab lives in memory under the path that instantiate asks for. The canvas sits on the
    // stick's own object, and the "@" texts lead to children by path, so "@background/handle" is
    // the handle inside the background.
    engine::AssetStore::current().addMemoryAsset("UI/TestStick", "json", R"({
        "name": "Stick", "rect": {},
        "components": [
            { "type": "Canvas" },
            { "type": "VariableJoystickShootWebGL", "handleRange": 2, "deadZone": 0.1, "axisOptions": "Vertical",
              "snapY": true, "background": "@background", "handle": "@background/handle",
              "moveThreshold": 0.5, "joystickType": "Dynamic", "pressedColor": "#FF0000" } ],
        "children": [ { "name": "background", "rect": {}, "children": [ { "name": "handle", "rect": {} } ] } ] })");
    engine::GameObject* root = engine::instantiate("UI/TestStick");
    ASSERT_NE(root, nullptr);
    auto* stick = root->getComponent<VariableJoystickShootWebGL>();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(stick->handleRange, 2);
    EXPECT_EQ(stick->deadZone, 0.1f);
    // The enum fields are written by name in the scene and must match the enumerators.
    EXPECT_EQ(stick->axisOptions, AxisOptions::Vertical);
    EXPECT_TRUE(stick->snapY);
    EXPECT_EQ(stick->joystickType, JoystickType::Dynamic);
    EXPECT_EQ(stick->moveThreshold, 0.5f);
    // A colour of six digits has no alpha part and loads as opaque.
    EXPECT_EQ(stick->pressedColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(stick->handle->gameObject().name(), "handle");
}

TEST_F(JoystickTest, AStickOutsideACanvasSaysSo) {
    // Without a parent the object has no canvas above it; the error is logged once the stick
    // starts in the first frame.
    engine::GameObject& area = engine::createUiObject("Stick");
    area.addComponent<JoystickWebGL>();
    frames(1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "The Joystick is not placed inside a canvas"));
}

}  // namespace
