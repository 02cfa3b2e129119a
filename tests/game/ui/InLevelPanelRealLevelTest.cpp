// The in-level panels over the real level scene: a level won through its
// finish points and its controller goes on to the next level for a point
// of stamina; a level lost in the water restarts the same level.
#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "game/level/GameManager.h"
#include "game/level/VX_GameController.h"
#include "game/host/ScriptedAnswers.h"
#include "game/progress/BrawnManager.h"

using namespace game;

namespace {

// Plays levels in the actual level scene, entered through the loading scene, and ends them through
// GameManager rather than by driving. The level controller answers with the win or lose panel and
// slows the game, and the panel's buttons then lead to another load. Since the scene is called
// "Gameplay" before and after such a load, the waits also look at the panels or the controller's
// level.
class InLevelPanelRealLevelTest : public scenario::GameTest {
protected:
    BrawnManager& store() { return BrawnManager::Instance(); }
    void playLevel(int level) {
        startToMainPanel();
        store().Levels(10);
        // The level number must be stored before the load starts, because the level scene is built
        // from it.
        store().tempLevelId = level;
        engine::SceneManager::loadScene("LoadScene");
        ASSERT_TRUE(runUntil([this] { return scene() == "Gameplay" && panels() == "GamePanel=shown "; }, 8)) << panels();
    }
};

TEST_F(InLevelPanelRealLevelTest, WinningGoesOnToTheNextLevelForAPointOfStamina) {
    playLevel(1);
    // This level has two objectives: the first completion only moves the instruction on to the
    // depot, the second wins.
    GameManager::Instance().TaskComplete();
    EXPECT_EQ(text("LevelCanvas/InstructionText"), "Deliver to the depot at the end of the street");
    GameManager::Instance().TaskComplete();
    run(1);
    EXPECT_NE(panels().find("WinPanel=shown"), std::string::npos) << panels();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    // Noted before the press, as this test never sets the stamina and can only check the
    // difference of one.
    const int stamina = store().Brawns();
    tap("WinPanel/nextBtn");
    // The controller may not exist while scenes change, hence the null check before its level is
    // read.
    ASSERT_TRUE(runUntil([this] { return scene() == "Gameplay" && VX_GameController::instance &&
                                         VX_GameController::instance->currentLevel == 2; }, 8));
    EXPECT_EQ(store().Brawns(), stamina - 1);
    EXPECT_EQ(text("LevelCanvas/InstructionText"), "Beat the clock to the end of the road");
    EXPECT_TRUE(active("LevelCanvas/Timer"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(InLevelPanelRealLevelTest, ALevelLostRestartsTheSameLevel) {
    playLevel(4);
    GameManager::Instance().GameLoose(0);
    run(1);
    EXPECT_NE(panels().find("LostPanel=shown"), std::string::npos) << panels();
    tap("LostPanel/restartBtn");
    // "Gameplay" is already the current scene here; it is the lose panel's absence from the list
    // that shows the restart has happened.
    ASSERT_TRUE(runUntil([this] { return scene() == "Gameplay" && panels() == "GamePanel=shown "; }, 8)) << panels();
    EXPECT_EQ(VX_GameController::instance->currentLevel, 4);
    // GameStatus is an optional: no value means that the level is still being played, neither won
    // nor lost.
    EXPECT_FALSE(GameManager::Instance().GameStatus);
    EXPECT_EQ(text("LevelCanvas/InstructionText"), "Cross the bridge to the far bank");
}

TEST_F(InLevelPanelRealLevelTest, AWatchedVideoRevivesALostLevelAndAFailedOneOnlySaysSo) {
    playLevel(4);
    VX_GameController& level = *VX_GameController::instance;
    level.revive = true;
    GameManager::Instance().GameLoose(0);
    run(1);
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Fail);
    host->clearCalls();
    level.ShowRewardedAdNow();
    run(0.1);
    EXPECT_EQ(hostCalls().back(), "ADShowTost Advertising Playback Failed");
    // A failed video changes nothing in the level, so the same loss can still be revived by the
    // next attempt.
    EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");

    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    level.ShowRewardedAdNow();
    run(0.1);
    EXPECT_EQ(hostCalls().back(), "ADShowTost Rewards Have Been Distributed");
    EXPECT_FALSE(GameManager::Instance().GameStatus);
    EXPECT_EQ(level.LevelTime, 29);  // half of 1:00, less the tick that comes at once
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(active("LevelCanvas/carController"));
}

}  // namespace
