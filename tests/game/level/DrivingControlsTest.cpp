// The driving buttons and keys of the level scene, and the nitro boost, on
// a vehicle standing on a flat ground.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"
#include "game/input/TouchButton.h"
#include "game/level/GameScene.h"
#include "game/level/NitroFenwick.h"
#include "packages/vehicle/VehicleController.h"

using game::GameScene;

namespace {

// The five button objects serve both the GameScene's references and the VehicleControls that
// drives the Truck, so a press reaches the level's inputs and the vehicle alike. The ground box is
// 1 thick and centred at y -0.5, which puts its top at y 0, and it reaches from z -1000 to 1000,
// room enough for the nitro drive. The tests compare against topSpeed 90 and nitroTopSpeed 130, so
// changing either here means changing the expected values.
constexpr const char* kDrivingScene = R"({"name": "Drive", "children": [
  {"name": "GameController", "tag": "GameController", "components": [
    {"type": "VX_GameController", "Levels": [{"Objectives": [{"Instruction": "Drive"}]}], "playableCars": ["@Truck"]},
    {"type": "GameScene", "handBrakebtn": "@Buttons/handBrakebtn", "gasBtn": "@Buttons/gasBtn",
     "brakeBtn": "@Buttons/brakeBtn", "leftBtn": "@Buttons/leftBtn", "rightBtn": "@Buttons/rightBtn",
     "playerList": ["@Truck"]}]},
  {"name": "Buttons", "components": [{"type": "VehicleControls", "vehicle": "@Truck"}], "children": [
    {"name": "handBrakebtn", "components": [{"type": "TouchButton"}, {"type": "VehicleButton", "action": "Handbrake"}]},
    {"name": "gasBtn", "components": [{"type": "TouchButton"}, {"type": "VehicleButton", "action": "Gas"}]},
    {"name": "brakeBtn", "components": [{"type": "TouchButton"}, {"type": "VehicleButton", "action": "Brake"}]},
    {"name": "leftBtn", "components": [{"type": "TouchButton"}, {"type": "VehicleButton", "action": "Left"}]},
    {"name": "rightBtn", "components": [{"type": "TouchButton"}, {"type": "VehicleButton", "action": "Right"}]}]},
  {"name": "Ground", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [400, 1, 2000]}]},
  {"name": "Truck", "tag": "Player", "transform": {"position": [0, 0.8, 0]}, "components": [
    {"type": "BoxCollider", "size": [1.8, 0.6, 4]}, {"type": "Rigidbody", "mass": 1200},
    {"type": "VehicleController", "halfTrack": 0.8, "topSpeed": 90}, {"type": "NitroFenwick", "nitroTopSpeed": 130}],
   "children": [{"name": "WheelFL"}, {"name": "WheelFR"}, {"name": "WheelRL"}, {"name": "WheelRR"}]}
]})";

// Builds the scene anew for every test. The raw pointers refer to objects in that scene and own
// nothing.
class DrivingControlsTest : public testing_support::EngineTest {
protected:
    // The base set-up comes first because the later calls need a running engine, and the asset
    // must be registered before it is instantiated. CurrentPlayer is a zero-based index, and
    // playableCars holds one vehicle here, so it has to be 0.
    void SetUp() override {
        EngineTest::SetUp();
        game::GameManager::Instance().CurrentPlayer = 0;
        engine::AssetStore::current().addMemoryAsset("Test/Drive", "json", kDrivingScene);
        root = engine::instantiate("Test/Drive");
        frames(1);
        scene = root->findDescendant("GameController")->getComponent<GameScene>();
        truck = root->findDescendant("Truck");
    }
    // The name must be that of an object in the scene that carries a TouchButton, since the result
    // is dereferenced at once.
    game::TouchButton& button(const char* name) { return *root->findDescendant(name)->getComponent<game::TouchButton>(); }
    // Emits the button's signal directly, without a pointer position or a frame. The steering test
    // relies on this and reads the inputs straight after a press.
    static void press(game::TouchButton& b) { b.onTouchDown.emit({}); }
    static void release(game::TouchButton& b) { b.onTouchUp.emit(); }
    // A queued key takes effect when a frame processes the input, so the helper runs one before
    // returning.
    void key(engine::Key k, bool down) {
        engine::InputSystem::current().queueKey(k, down);
        frames(1);
    }
    float drag() const { return truck->getComponent<engine::Rigidbody>()->drag; }
    vehicle::VehicleController& car() const { return *truck->getComponent<vehicle::VehicleController>(); }
    game::NitroFenwick& nitro() const { return *truck->getComponent<game::NitroFenwick>(); }

    engine::GameObject* root = nullptr;
    GameScene* scene = nullptr;
    engine::GameObject* truck = nullptr;
};

// Left is -1 and right is 1, and the later press wins. Releasing right gives 0, not the -1 of the
// left button that is still down.
TEST_F(DrivingControlsTest, ReleasingOneSteeringInputStraightensWhileTheOtherIsHeld) {
    press(button("leftBtn"));
    press(button("rightBtn"));
    EXPECT_EQ(scene->inputs.steering, 1);
    release(button("rightBtn"));
    EXPECT_EQ(scene->inputs.steering, 0);
    // The keys do the same.
    key(engine::Key::A, true);
    key(engine::Key::D, true);
    key(engine::Key::D, false);
    EXPECT_EQ(scene->inputs.steering, 0);
}

TEST_F(DrivingControlsTest, TheEntryPointsPressAndReleaseTheVehiclePackagesButtons) {
    scene->GasDown();
    scene->LeftDown();
    // Throttle and steer are read from the vehicle's controller, which needs a frame to take over
    // what the buttons hold.
    frames(1);
    EXPECT_EQ(car().throttle(), 1);
    EXPECT_EQ(car().steer(), -1);
    scene->GasUp();
    scene->LeftUp();
    scene->BrakeDown();
    scene->HandbrakeDown();
    frames(1);
    EXPECT_EQ(car().throttle(), 0);
    EXPECT_EQ(car().steer(), 0);
    EXPECT_EQ(car().brake(), 1);
    EXPECT_TRUE(car().handbrake());
}

// The level's keys drive the vehicle as they write `inputs`; the vehicle
// package's own keys (the arrows, Space) do nothing in a level, and C holds
// by drag alone.
TEST_F(DrivingControlsTest, TheLevelsKeysDriveTheVehicleAsTheyWriteItsInputs) {
    using engine::Key;
    struct Case {
        Key key;
        float throttle, brake, steer;
    };
    // The numbers are throttle, brake and steer, so S expects 0, 1, 0. A row of zeros is a key
    // that must leave all three alone.
    const Case cases[] = {{Key::W, 1, 0, 0},       {Key::S, 0, 1, 0},         {Key::A, 0, 0, -1},
                          {Key::D, 0, 0, 1},       {Key::UpArrow, 0, 0, 0},   {Key::DownArrow, 0, 0, 0},
                          {Key::LeftArrow, 0, 0, 0}, {Key::RightArrow, 0, 0, 0}, {Key::Space, 0, 0, 0},
                          {Key::C, 0, 0, 0}};
    for (const Case& c : cases) {
        key(c.key, true);
        EXPECT_EQ(car().throttle(), c.throttle) << engine::keyName(c.key);
        EXPECT_EQ(car().brake(), c.brake) << engine::keyName(c.key);
        EXPECT_EQ(car().steer(), c.steer) << engine::keyName(c.key);
        EXPECT_FALSE(car().handbrake()) << engine::keyName(c.key);
        key(c.key, false);
        // A row moves at most one of the three values, so one left at 1 or -1 after the release
        // would show in the sum.
        EXPECT_EQ(car().throttle() + car().brake() + car().steer(), 0) << engine::keyName(c.key) << " let go";
    }
    // Letting go of D while A is held straightens the vehicle too.
    key(Key::A, true);
    key(Key::D, true);
    EXPECT_EQ(car().steer(), 1);
    key(Key::D, false);
    EXPECT_EQ(car().steer(), 0);
}

TEST_F(DrivingControlsTest, TheHandbrakeButtonAndTheCKeyShareTheDrag) {
    press(button("handBrakebtn"));
    EXPECT_EQ(drag(), 10);
    key(engine::Key::C, false);  // nothing went up: nothing changes
    // A second holder sets the same 10 again and does not add to it.
    key(engine::Key::C, true);
    EXPECT_EQ(drag(), 10);
    release(button("handBrakebtn"));
    EXPECT_FLOAT_EQ(drag(), 0.01f);  // although C is still held
}

TEST_F(DrivingControlsTest, NitroBoostsForFourSecondsAndRefillsInTen) {
    scene->GasDown();
    // Nitro has no effect on a standing vehicle, so the truck must be moving before the boost is
    // switched on.
    run(2);  // rolling
    game::NitroFenwick& boost = nitro();
    boost.usingNitro = true;
    int steps = 0;
    // A full tank lasts about 240 steps; the cap of 400 ends the loop if the capacity never
    // reaches zero.
    while (boost.nitroCapacity > 0 && steps < 400) {
        // The check comes before the frame, so at step 0 the boost has not yet acted and the speed
        // is still 90.
        EXPECT_EQ(car().topSpeed, steps == 0 ? 90 : 130);
        frames(1);
        ++steps;
    }
    // Steps are sixtieths of a second: 240 / 60 is 4.0, and the tolerance of 0.05 allows three
    // steps either way.
    EXPECT_NEAR(steps / 60.0, 4.0, 0.05);
    boost.usingNitro = false;
    frames(1);
    EXPECT_EQ(car().topSpeed, 90);
    // With the single frame above, 9.9 s makes about 9.92 s of refilling, just short of full. The
    // next 0.15 s passes the ten seconds, and the capacity stops at 1.
    run(9.9);
    EXPECT_LT(boost.nitroCapacity, 1);
    run(0.15);
    EXPECT_FLOAT_EQ(boost.nitroCapacity, 1);
}

TEST_F(DrivingControlsTest, NitroAtAStandstillNeitherBoostsNorRefills) {
    game::NitroFenwick& boost = nitro();
    // Starting half full lets a change in either direction show. At the rate of four seconds for a
    // full tank, two seconds of boost would have emptied it.
    boost.nitroCapacity = 0.5f;
    boost.usingNitro = true;
    run(2);
    EXPECT_FLOAT_EQ(boost.nitroCapacity, 0.5f);
    EXPECT_EQ(car().topSpeed, 90);
}

}  // namespace
