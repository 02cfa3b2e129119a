// The in-level panels by widget path against a stand-in level: a
// "Gameplay" scene whose controller shows the panels as the real one does
// (the heads-up bar at the start; win or lose when the level ends, then the
// game slowed to a hundredth 0.5 s later). Pause, resume, home, restart,
// next and their stamina costs through "LoadScene".
#include <gtest/gtest.h>

#include <algorithm>

#include "PanelExpectations.h"
#include "ScenarioFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/WidgetPath.h"
#include "game/level/GameManager.h"
#include "game/level/LevelController.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/ButtonAnime.h"
#include "game/ui/GamePanel.h"
#include "game/ui/LostPanel.h"
#include "game/ui/PausePanel.h"
#include "game/ui/UIManagerK.h"
#include "game/ui/WinPanel.h"

using namespace game;

namespace {

// Takes the place of the level controller so that the in-level panels can be tested without a real
// level, together with the fixtures that drive it. Each load of "Gameplay" creates a new
// controller, which notes the level asked for, sets a single objective and shows the heads-up bar.
// Tests then finish or lose that level through GameManager, press the buttons of the panel that
// comes up, and follow stamina, time scale and scene changes. The counters are static because they
// must outlive the controllers they count.
class StandInController final : public LevelController {
public:
    // Goes up by one for each controller started; SetUp puts it back to 0, so every test counts
    // from its own first level.
    static inline int levelsBuilt = 0;
    static inline int lastLevel = 0;

    // A loss is looked at before the objectives, so a lost level shows the lose panel even when
    // none are left. With an objective still open and no loss it returns early, and the game keeps
    // its speed.
    void OnLevelCheck(std::int32_t) override {
        GameManager& game = GameManager::Instance();
        if (game.GameStatus == GameManager::Loose)
            UIManagerK::Instance().ShowPanel<LostPanel>();
        else if (game.Objectives == 0)
            UIManagerK::Instance().ShowPanel<WinPanel>();
        else
            return;
        // Half a second of delay falls within the full second that win() and lose() run, so both
        // return with the game already slowed.
        invoke("SlowDown", 0.5f, [] { engine::Time::setTimeScale(PausePanel::PausedTimeScale); });
    }

protected:
    void start() override {
        ++levelsBuilt;
        lastLevel = BrawnManager::Instance().tempLevelId;
        // GameManager is reached through a single instance, so the result of the level before is
        // cleared here rather than carried into the new one.
        GameManager::Instance().GameStatus.reset();
        // One objective makes a single TaskComplete enough to win.
        GameManager::Instance().Objectives = 1;
        UIManagerK::Instance().ShowPanel<GamePanel>();
    }
};

class InLevelPanelTest : public scenario::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StandInController::levelsBuilt = 0;
        engine().scenes().registerScene("Gameplay", [](engine::Scene&) {
            engine::GameObject& controller = engine::GameObject::create("GameController");
            controller.setTag("GameController");
            controller.addComponent<StandInController>();
        });
    }
    BrawnManager& store() { return BrawnManager::Instance(); }
    float timeScale() { return engine::Time::timeScale(); }

    // From the main panel through "LoadScene" into level, the heads-up bar up.
    void playLevel(int level, int levelsOpen) {
        startToMainPanel();
        store().Levels(levelsOpen);
        // Set before the load, since the controller reads it in start(); a later change would not
        // reach the level being built.
        store().tempLevelId = level;
        engine::SceneManager::loadScene("LoadScene");
        ASSERT_TRUE(runUntil([this] { return scene() == "Gameplay" && panels() == "GamePanel=shown "; }, 8)) << panels();
    }
    void win() {
        GameManager::Instance().TaskComplete();
        run(1);  // the panel is in and the level slowed down
    }
    void lose() {
        GameManager::Instance().GameLoose(0);
        run(1);
    }
    void pause() { tap("GamePanel/pauseBtn"); }
    // The end state of each way into a panel, by name.
    void open(const std::string& panel) {
        if (panel == "PausePanel") pause();
        if (panel == "WinPanel") win();
        if (panel == "LostPanel") lose();
        // A failed ASSERT leaves only this helper and not the test that called it. A name other
        // than the three above opens nothing and fails here too.
        ASSERT_NE(panels().find(panel + "=shown"), std::string::npos) << panels();
    }
    bool reachedLevelAgain() {
        // The scene name alone would already match before the old level is left. The second
        // controller start marks the new level: playLevel made the first, the restart or next the
        // second.
        return runUntil([this] { return scene() == "Gameplay" && StandInController::levelsBuilt == 2; }, 8);
    }
};

TEST_F(InLevelPanelTest, PauseSlowsTheLevelToAHundredthAndResumeBringsItBack) {
    playLevel(2, 2);
    host->clearCalls();
    pause();
    EXPECT_FLOAT_EQ(timeScale(), 0.01f);
    EXPECT_NE(panels().find("PausePanel=shown"), std::string::npos) << panels();
    EXPECT_TRUE(called("ADShowNative"));
    EXPECT_TRUE(called("TestADInterstitial"));
    // The fade-in is real time: the buttons are there although the game crawls.
    run(0.4);
    tap("PausePanel/resumeBtn");
    EXPECT_FLOAT_EQ(timeScale(), 1);
    // The panel is still listed as hiding while it fades, although the time scale is back at 1
    // already; 0.6 s later it is gone.
    EXPECT_NE(panels().find("PausePanel=hiding"), std::string::npos) << panels();
    EXPECT_EQ(hostCalls().back(), "ADShowNative 108");
    run(0.6);
    EXPECT_EQ(panels(), "GamePanel=shown ");
    EXPECT_EQ(scene(), "Gameplay");
}

TEST_F(InLevelPanelTest, PausingAgainWhilePausedPutsThePausePanelOnTopAndKeepsTheGameSlow) {
    playLevel(1, 1);
    pause();
    run(0.4);
    UIManagerK::Instance().ShowPanel<GamePanel>();  // something drawn above it
    UIManagerK::Instance().ShowPanel<PausePanel>();
    auto* pausePanel = engine::findWidget("PausePanel");
    ASSERT_NE(pausePanel, nullptr);
    // The last child is drawn on top, so being shown again must move the pause panel behind all
    // its siblings in the list.
    EXPECT_EQ(pausePanel, pausePanel->parent()->child(pausePanel->parent()->childCount() - 1));
    EXPECT_FLOAT_EQ(pausePanel->getComponent<engine::CanvasGroup>()->alpha, 0);  // the fade-in again
    EXPECT_FLOAT_EQ(timeScale(), 0.01f);
}

TEST_F(InLevelPanelTest, GoingHomeIsFreeFromEveryPanelAndEndsInTheMainScene) {
    for (const char* panel : {"PausePanel", "WinPanel", "LostPanel"}) {
        SCOPED_TRACE(panel);
        // Each panel gets a whole new game within the one test, because the levels built, the
        // stamina and the open panels would otherwise carry over from the round before.
        TearDown();
        SetUp();
        playLevel(3, 5);
        open(panel);
        const int stamina = store().Brawns();
        host->clearCalls();
        tap(std::string(panel) + "/homeBtn");
        // Normal speed returns with the press itself, before any scene changes.
        EXPECT_FLOAT_EQ(timeScale(), 1);
        EXPECT_EQ(hostCalls().back(), "ADShowNative 106");
        // The load is carried out on the next frame, so the loading scene can be seen only after
        // this one.
        frames(1);
        EXPECT_EQ(scene(), "LoadHomeScene");
        ASSERT_TRUE(runUntil([this] { return scene() == "MainScene" && panels() == "MainPanel=shown "; }, 8))
            << panels();
        EXPECT_EQ(store().Brawns(), stamina);
        // Going home leaves the chosen level alone, even from the win panel, where "next" would
        // have made it 4.
        EXPECT_EQ(store().tempLevelId, 3);
    }
}

// The stamina is what is left when restart is pressed: 1 is just enough, 0 is not.
struct RestartCase {
    const char* panel;
    int stamina;
};

class RestartTest : public InLevelPanelTest, public testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTest, RestartPlaysTheSameLevelForAPointOfStaminaOrAsksForStamina) {
    const RestartCase c = GetParam();
    playLevel(4, 6);
    open(c.panel);
    // Set only once the panel is open, so that nothing but the restart's own cost can move it: 1
    // becomes 0.
    store().Brawns(c.stamina);
    log.clear();
    tap(std::string(c.panel) + "/restartBtn");
    EXPECT_FLOAT_EQ(timeScale(), 1);  // even when it goes nowhere
    // Without stamina the level stays as it is behind the offer, and the checks of a successful
    // restart below do not apply.
    if (c.stamina == 0) {
        scenario::expectAskedFor(log, panels(), "BrawnPanel");
        run(1);
        EXPECT_EQ(scene(), "Gameplay");
        EXPECT_NE(panels().find(std::string(c.panel) + "=shown"), std::string::npos) << panels();
        EXPECT_EQ(store().Brawns(), 0);
        return;
    }
    EXPECT_EQ(hostCalls().back(), "ADShowNative 108");
    EXPECT_EQ(store().Brawns(), c.stamina - 1);
    frames(1);
    EXPECT_EQ(scene(), "LoadScene");
    ASSERT_TRUE(reachedLevelAgain());
    EXPECT_EQ(StandInController::lastLevel, 4);
    EXPECT_EQ(store().Levels(), 6);  // a replayed level opened nothing
    run(1);
    EXPECT_EQ(panels(), "GamePanel=shown ");  // the loading scene took the old panels down
}

INSTANTIATE_TEST_SUITE_P(Panels, RestartTest,
                         testing::Values(RestartCase{"PausePanel", 1}, RestartCase{"PausePanel", 0},
                                         RestartCase{"WinPanel", 1}, RestartCase{"WinPanel", 0},
                                         RestartCase{"LostPanel", 1}, RestartCase{"LostPanel", 0}),
                         [](const auto& info) {
                             // Gives names such as "PausePanelWithStamina" and
                             // "PausePanelWithout"; GoogleTest needs them unique and free of
                             // spaces and punctuation.
                             return std::string(info.param.panel) + (info.param.stamina ? "WithStamina" : "Without");
                         });

// The level played and the highest open one before the win, then the highest open one after it and
// the level that "next" leads to. Winning 3 of 3 opens 4, while winning 2 of 4 leaves 4 open and
// goes on to 3.
struct WinCase {
    int level, levelsOpen;
    int levelsAfterWin, nextLevel;
};

class WinNextTest : public InLevelPanelTest, public testing::WithParamInterface<WinCase> {};

TEST_P(WinNextTest, WinningUnlocksOnlyFromTheFurthestLevelAndNextGoesOnToTheFollowingOne) {
    const WinCase c = GetParam();
    playLevel(c.level, c.levelsOpen);
    store().Brawns(5);
    host->clearCalls();
    win();
    EXPECT_TRUE(scenario::soundStarted("Sounds/Win"));
    EXPECT_EQ(store().Levels(), c.levelsAfterWin);
    // The unlock is stored by the win itself, before "next" is pressed, so leaving from here would
    // not lose it.
    EXPECT_EQ(engine::Prefs::getInt("TestLevels"), c.levelsAfterWin);
    EXPECT_TRUE(called("TestADShowNative"));
    // Slowed to a hundredth by now; the entrance of the buttons ended before.
    EXPECT_FLOAT_EQ(timeScale(), 0.01f);
    EXPECT_NE(engine::findWidget("WinPanel/nextBtn")->getComponent<ButtonAnime>(), nullptr);  // entered, pulsing
    tap("WinPanel/nextBtn");
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_EQ(store().Brawns(), 4);
    EXPECT_EQ(store().tempLevelId, c.nextLevel);
    ASSERT_TRUE(reachedLevelAgain());
    EXPECT_EQ(StandInController::lastLevel, c.nextLevel);
    // Moving on opens nothing further: only the win counted. After level 10 the value stays at 11,
    // although the level played is 1 again.
    EXPECT_EQ(store().Levels(), c.levelsAfterWin);
}

INSTANTIATE_TEST_SUITE_P(Levels, WinNextTest,
                         testing::Values(WinCase{3, 3, 4, 4},   // the furthest level: one more opens
                                         WinCase{2, 4, 4, 3},   // a replay opens nothing
                                         WinCase{9, 9, 10, 10}, WinCase{9, 10, 10, 10},
                                         WinCase{10, 10, 11, 1}),  // after the last level, the first
                         [](const auto& info) {
                             // Both numbers are needed for unique names: level 9 is played once
                             // with 9 and once with 10 levels open.
                             return "Level" + std::to_string(info.param.level) + "Of" +
                                    std::to_string(info.param.levelsOpen);
                         });

TEST_F(InLevelPanelTest, ASecondPressBeforeTheLoadingScreenCoversThePanelCostsNothingMore) {
    playLevel(4, 6);
    win();
    store().Brawns(5);
    // Drops the loads that led into the level, so the counts at the end cover only the three
    // presses.
    loadedScenes.clear();
    // No frame runs between these presses, so all three reach the panel before the first one's
    // load is carried out.
    tap("WinPanel/nextBtn");
    tap("WinPanel/restartBtn");  // the scene load is pending, the panel still there
    tap("WinPanel/homeBtn");
    // 5 less one for "next" is 4; a restart charged on top would have left 3.
    EXPECT_EQ(store().Brawns(), 4);
    EXPECT_EQ(store().tempLevelId, 5);
    ASSERT_TRUE(reachedLevelAgain());
    EXPECT_EQ(std::count(loadedScenes.begin(), loadedScenes.end(), "LoadScene"), 1);
    EXPECT_EQ(std::count(loadedScenes.begin(), loadedScenes.end(), "LoadHomeScene"), 0);
}

TEST_F(InLevelPanelTest, NextWithoutStaminaAsksForItAndStaysOnTheWinPanel) {
    playLevel(5, 5);
    win();
    store().Brawns(0);
    log.clear();
    tap("WinPanel/nextBtn");
    scenario::expectAskedFor(log, panels(), "BrawnPanel");
    // The level moves on only when the stamina is paid: it stays 5 here instead of becoming 6.
    EXPECT_EQ(store().tempLevelId, 5);
    run(1);
    EXPECT_EQ(scene(), "Gameplay");
    // The press has lifted the slowdown although the level is not left.
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

// Needs no engine or fixture, as levelAfter is a static function of the level number alone.
TEST(WinPanelLevels, NextVisitsEveryLevelInTurnThenStartsOver) {
    int level = 1;
    std::vector<int> visited;
    // Each result is fed back in, so eleven calls starting from 1 go through 2 to 10, wrap to 1
    // and reach 2 again.
    for (int i = 0; i < 11; ++i) visited.push_back(level = WinPanel::levelAfter(level));
    EXPECT_EQ(visited, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
    // Numbers outside 1 to 10 lead to the first level, on either side of the range.
    for (int outside : {0, -3, 11, 1000}) EXPECT_EQ(WinPanel::levelAfter(outside), 1) << outside;
}

TEST_F(InLevelPanelTest, LosingPlaysItsSoundAndShowsTheLosePanelOverTheHeadsUpBar) {
    playLevel(1, 1);
    host->clearCalls();
    lose();
    EXPECT_TRUE(scenario::soundStarted("Sounds/Lost"));
    EXPECT_TRUE(called("TestADShowNative"));
    EXPECT_EQ(panels(), "GamePanel=shown LostPanel=shown ");
    EXPECT_EQ(store().Levels(), 1);
}

TEST_F(InLevelPanelTest, TheSettingsButtonOfTheHeadsUpBarAsksForTheSettingsPanel) {
    playLevel(1, 1);
    // Cleared so that the request looked for below can only come from this press.
    log.clear();
    tap("GamePanel/settingBtn");
    scenario::expectAskedFor(log, panels(), "SettingPanel");
}

}  // namespace
