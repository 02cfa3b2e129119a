// Every level of the shipped level scene builds without a configuration
// fault, and its vehicle settles on the ground at the start, clear of the
// failure zones, with the first objective shown; two fingers drive it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/HostBinding.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/ScriptedHost.h"
#include "game/host/ClientIdeMessage.h"
#include "game/input/TouchButton.h"
#include "game/level/GameManager.h"
#include "game/level/GameScene.h"
#include "game/level/VX_GameController.h"
#include "game/progress/BrawnManager.h"

using engine::LogLevel;
using game::GameManager;

namespace {

class LevelSceneTest : public testing_support::EngineTest, public testing::WithParamInterface<int> {
protected:
    void startLevel(int level) {
        engine::HostBinding::current().install<engine::ScriptedHost>();
        // The host's receiver, which the first scene makes and every later one keeps.
        engine::GameObject::create("ClientIdeMessage").addComponent<game::ClientIdeMessage>();
        game::BrawnManager::Instance().tempLevelId = level;
        GameManager::Instance().CurrentPlayer = level % 5;
        engine().scenes().loadScene("Gameplay");
        run(2);
    }
};

TEST_P(LevelSceneTest, BuildsCleanlyAndTheVehicleSettlesAtTheStart) {
    startLevel(GetParam());
    auto* level = game::VX_GameController::instance.get();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->currentLevel, GetParam());
    for (const auto& line : log.lines())
        EXPECT_TRUE(line.level == LogLevel::Info) << line.text;
    EXPECT_FALSE(GameManager::Instance().GameStatus);
    EXPECT_GE(GameManager::Instance().Objectives, 1);
    EXPECT_TRUE(level->currentFinishPoint());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    const engine::Vec3 at = level->chosenVehicle()->transform().position();
    EXPECT_GT(at.y, 0.3f);  // on its wheels, not sunk into the ground
    EXPECT_LT(at.y, 1.5f);
}

// Gas and left held at once by two fingers through the scene's touch
// buttons, then the left finger lifts and the gas finger holds on.
TEST_F(LevelSceneTest, TwoFingersHoldGasAndLeftAndTheTruckTurnsLeft) {
    startLevel(1);
    engine::GameObject* controller = engine::GameObject::find("GameController");
    auto& scene = *controller->getComponent<game::GameScene>();
    const engine::Vec3 start = game::VX_GameController::instance->chosenVehicle()->transform().position();
    auto& input = engine::InputSystem::current();
    input.queueTouch(engine::TouchAction::Down, 1, scene.gasBtn->buttonTransform->screenCenter());
    input.queueTouch(engine::TouchAction::Down, 2, scene.leftBtn->buttonTransform->screenCenter());
    run(3);
    EXPECT_EQ(scene.inputs.throttle, 1);
    EXPECT_EQ(scene.inputs.steering, -1);
    EXPECT_TRUE(scene.gasBtn->isHeld() && scene.leftBtn->isHeld());
    engine().messages().send("GameController", "ReportPlayer", "");
    frames(1);
    const engine::Vec3 at = game::VX_GameController::instance->chosenVehicle()->transform().position();
    EXPECT_GT(at.z - start.z, 5);  // driven ahead (level 1 starts facing +z)
    EXPECT_LT(at.x - start.x, -0.5f);  // and to the left
    float heading = 0;
    ASSERT_TRUE(log.contains("GameScene: player at"));
    for (const auto& line : log.lines())
        std::sscanf(line.text.c_str(), "GameScene: player at (%*f, %*f) heading %f", &heading);
    EXPECT_LT(heading, -5);

    input.queueTouch(engine::TouchAction::Up, 2, scene.leftBtn->buttonTransform->screenCenter());
    run(0.2);
    EXPECT_EQ(scene.inputs.steering, 0);
    EXPECT_EQ(scene.inputs.throttle, 1);
}

// The touch button alone decides: a finger that lands beside the gas and
// slides onto it never presses it, so the truck stays put.
TEST_F(LevelSceneTest, AFingerSlidingOntoTheGasDoesNotDrive) {
    startLevel(1);
    auto& scene = *engine::GameObject::find("GameController")->getComponent<game::GameScene>();
    const engine::Vec3 start = game::VX_GameController::instance->chosenVehicle()->transform().position();
    const engine::Vec2 gas = scene.gasBtn->buttonTransform->screenCenter();
    auto& input = engine::InputSystem::current();
    input.queueTouch(engine::TouchAction::Down, 1, {gas.x, gas.y - 300});
    frames(2);
    input.queueTouch(engine::TouchAction::Move, 1, gas);
    run(2);
    EXPECT_FALSE(scene.gasBtn->isHeld());
    EXPECT_EQ(scene.inputs.throttle, 0);
    const engine::Vec3 at = game::VX_GameController::instance->chosenVehicle()->transform().position();
    EXPECT_LT(std::abs(at.z - start.z), 0.5f);
}

struct KeyPress {
    int frame;
    engine::Key key;
    bool down;
};

// Level 1 driven by keys over 10 s of 1/60 s frames, from a fresh engine:
// every 10 frames the pose of every dynamic body goes into an FNV-1a hash,
// bit for bit.
class LevelDrive : public LevelSceneTest {
protected:
    std::uint64_t drive(const std::vector<KeyPress>& script) {
        startEngine();
        startLevel(1);
        const engine::Vec3 start = vehiclePosition();
        std::uint64_t hash = 14695981039346656037ull;
        auto mix = [&](float f) {
            std::uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            for (int b = 0; b < 4; ++b) hash = (hash ^ ((bits >> (8 * b)) & 0xFF)) * 1099511628211ull;
        };
        std::size_t next = 0;
        int bodies = 0;
        for (int frame = 0; frame < 600; ++frame) {
            for (; next < script.size() && script[next].frame == frame; ++next)
                engine::InputSystem::current().queueKey(script[next].key, script[next].down);
            frames(1);
            if (frame % 10 != 9) continue;
            bodies = 0;
            for (auto* body : engine::GameObject::findObjectsOfType<engine::Rigidbody>()) {
                if (body->isKinematic) continue;
                const engine::Vec3 p = body->transform().position();
                const engine::Quat q = body->transform().rotation();
                for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(f);
                ++bodies;
            }
        }
        EXPECT_GE(bodies, 1) << "the vehicle is dynamic to the end";
        const engine::Vec3 end = vehiclePosition();
        driven = std::hypot(end.x - start.x, end.z - start.z);
        return hash;
    }
    static engine::Vec3 vehiclePosition() {
        return game::VX_GameController::instance->chosenVehicle()->transform().position();
    }

    float driven = 0;
};

TEST_F(LevelDrive, TheSameKeysFromTheSameStartGiveTheSamePosesBitForBit) {
    using engine::Key;
    std::vector<KeyPress> script = {{0, Key::W, true},   {60, Key::D, true},  {100, Key::D, false},
                                    {200, Key::A, true}, {230, Key::A, false}, {300, Key::C, true},
                                    {330, Key::C, false}, {400, Key::W, false}, {400, Key::S, true}};
    const std::uint64_t first = drive(script);
    EXPECT_GT(driven, 20) << "the script drives down the street";
    EXPECT_EQ(drive(script), first);
    script[1].frame = 61;  // the right turn one frame later
    EXPECT_NE(drive(script), first) << "the hash sees one input changed";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSceneTest, testing::Range(1, 11),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
