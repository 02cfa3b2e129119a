// Every level of the shipped level scene builds without a configuration
// fault, and its vehicle settles on the ground at the start, clear of the
// failure zones, with the first objective shown.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/platform/HostBinding.h"
#include "engine/platform/ScriptedHost.h"
#include "game/host/ClientIdeMessage.h"
#include "game/level/GameManager.h"
#include "game/level/VX_GameController.h"
#include "game/progress/BrawnManager.h"

using engine::LogLevel;
using game::GameManager;

namespace {

class LevelSceneTest : public testing_support::EngineTest, public testing::WithParamInterface<int> {};

TEST_P(LevelSceneTest, BuildsCleanlyAndTheVehicleSettlesAtTheStart) {
    engine::HostBinding::current().install<engine::ScriptedHost>();
    // The host's receiver, which the first scene makes and every later one keeps.
    engine::GameObject::create("ClientIdeMessage").addComponent<game::ClientIdeMessage>();
    game::BrawnManager::Instance().tempLevelId = GetParam();
    GameManager::Instance().CurrentPlayer = GetParam() % 5;
    engine().scenes().loadScene("Gameplay");
    run(2);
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

INSTANTIATE_TEST_SUITE_P(Levels, LevelSceneTest, testing::Range(1, 11),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
