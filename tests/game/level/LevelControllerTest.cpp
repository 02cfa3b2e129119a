// The level controller on a small level scene: set-up, objectives in
// order, the countdown, the end of the level, rewards, revive, the next
// level on the last one and bad level or vehicle numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/HostBinding.h"
#include "engine/platform/ScriptedHost.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/VX_GameController.h"
#include "game/progress/GrantLedger.h"
#include "game/progress/BrawnManager.h"
#include "game/progress/SaveData.h"
#include "game/ui/UIManagerK.h"

using engine::LogLevel;
using game::GameManager;
using game::VX_GameController;

namespace {

// Level 1: one objective with reward bands. Level 2: two objectives and a
// 17 s countdown. Level 3: one objective and 3 min 45 s.
constexpr const char* kLevelScene = R"({"name": "Level", "children": [
  {"name": "GameController", "tag": "GameController", "components": [{"type": "VX_GameController",
    "Game_Elements": {"Timer": "@UI/Timer", "Timer_txt": "@UI/Timer/Timer_txt", "InstructionText": "@UI/InstructionText",
                      "LoadingScreen": "@UI/LoadingScreen"},
    "SFX_Elements": {"CountDown": "@UI/CountDown"},
    "carController": "@UI/carController", "PlayableLevels": 3,
    "playableCars": ["@Vehicles/Sedan", "@Vehicles/Truck"],
    "Levels": [
      {"LevelObject": "@Level1", "playerCar": [{"Item": null, "SpawnPoint": "@Level1/Spawn"}],
       "Objectives": [{"FinishPoint": "@Level1/Finish0", "Instruction": "Deliver the crates"}],
       "GiveReward": true, "RewardLevels": [
         {"MinTime": 0, "MaxTime": 49, "RewardInfo": [{"RewardType": "Coins", "RewardAmount": 10}]},
         {"MinTime": 50, "MaxTime": 100, "RewardInfo": [{"RewardType": "Coins", "RewardAmount": 20}]}]},
      {"LevelObject": "@Level2", "playerCar": [{"Item": null, "SpawnPoint": "@Level2/Spawn"}],
       "Objectives": [{"FinishPoint": "@Level2/Finish0", "Instruction": "First"},
                      {"FinishPoint": "@Level2/Finish1", "Instruction": "Second"}],
       "isTimeBased": true, "Seconds": 17},
      {"LevelObject": "@Level3", "Objectives": [{"FinishPoint": null, "Instruction": "Go"}],
       "isTimeBased": true, "Minutes": 3, "Seconds": 45}]}]},
  {"name": "UI", "children": [
    {"name": "Timer", "active": false, "children": [{"name": "Timer_txt", "components": [{"type": "Text"}]}]},
    {"name": "InstructionText", "components": [{"type": "Text"}]},
    {"name": "CountDown", "active": false}, {"name": "LoadingScreen", "active": false}, {"name": "carController"}]},
  {"name": "Vehicles", "children": [
    {"name": "Sedan", "active": false, "components": [{"type": "Rigidbody", "useGravity": false}]},
    {"name": "Truck", "active": false, "components": [{"type": "Rigidbody", "useGravity": false}]}]},
  {"name": "Level1", "active": false, "children": [
    {"name": "Spawn", "transform": {"position": [3, 1, 4]}}, {"name": "Finish0", "active": false}]},
  {"name": "Level2", "active": false, "children": [
    {"name": "Spawn"}, {"name": "Finish0", "active": false}, {"name": "Finish1", "active": false}]},
  {"name": "Level3", "active": false}
]})";

// Runs the level through the scene system with a scripted host, so tests can read both what the
// scene shows and which calls went out to the platform.
class LevelControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The binding keeps the host; this pointer is borrowed for reading and clearing the
        // recorded calls.
        host = &engine::HostBinding::current().install<engine::ScriptedHost>();
        // The callback runs on every load of "Gameplay", so each play() starts from untouched
        // objects, even within one test.
        engine().scenes().registerScene("Gameplay", [](engine::Scene&) {
            engine::AssetStore::current().addMemoryAsset("Test/Level", "json", kLevelScene);
            engine::instantiate("Test/Level");
        });
        // A zero-based index into playableCars, so 1 is the Truck. Picking the second entry keeps
        // the choice distinct from the fallback to the first.
        GameManager::Instance().CurrentPlayer = 1;
    }
    // The level scene of level n, started.
    VX_GameController& play(int n) {
        // The level number has to be set before the load, because the controller picks its level
        // while it starts. loadScene() leaves the load pending and the frame carries it out, so
        // the instance is read last. A reference from an earlier play() should not be used after a
        // new one.
        game::BrawnManager::Instance().tempLevelId = n;
        engine().scenes().loadScene("Gameplay");
        frames(1);
        return *VX_GameController::instance;
    }
    // The path starts below the "Level" root and may lead to inactive objects. It must exist in
    // the level being played, as the objects of the other levels are removed.
    static engine::GameObject& object(const char* path) { return *engine::GameObject::find("Level")->findPath(path); }
    // Takes the parents into account: Finish0 counts as shown when Level1 is active as well.
    static bool shown(const char* path) { return object(path).activeInHierarchy(); }
    static std::string text(const char* path) { return object(path).getComponent<engine::Text>()->text(); }
    // Lists the panels that are not fully hidden, each followed by a space, which is why the
    // expected strings end in one. With no UI manager yet, the result is empty.
    static std::string panels() {
        std::string out;
        if (auto* ui = game::UIManagerK::existing())
            for (const auto& p : ui->panelStates())
                if (p.state != game::UIManagerK::PanelState::Hidden) out += p.name + " ";
        return out;
    }
    // Looks for an exact pair of method and argument anywhere in the record, whatever the order.
    // Tests that care about one operation clear the calls before it.
    bool called(const std::string& method, const std::string& argument) const {
        const auto& calls = host->calls();
        return std::find(calls.begin(), calls.end(), engine::ScriptedHost::Call{method, argument}) != calls.end();
    }
    engine::ScriptedHost* host = nullptr;
};

TEST_F(LevelControllerTest, AOneObjectiveLevelShowsItsFinishAndWinsWhenItIsReached) {
    // The two passes cover both sides of the progress rule. Winning level 1 moves a furthest level
    // of 1 on to 2, but one of 5 stays 5, so replaying an old level never takes progress away.
    for (int furthest : {1, 5}) {
        SCOPED_TRACE(furthest);
        game::SaveData::SetInstance(game::SaveData{}).Level = furthest;
        GameManager::Instance().Initialized = true;
        VX_GameController& level = play(1);
        EXPECT_TRUE(shown("Level1/Finish0"));
        EXPECT_FALSE(engine::GameObject::find("Level2"));  // the other levels are gone
        EXPECT_EQ(text("UI/InstructionText"), "Deliver the crates");
        EXPECT_FALSE(shown("UI/Timer"));
        EXPECT_FALSE(level.isInvoking("GameTimer"));
        // The chosen vehicle (index 1) stands at the spawn point.
        EXPECT_TRUE(shown("Vehicles/Truck"));
        EXPECT_EQ(object("Vehicles/Truck").transform().position().z, 4);

        // This is the level's one objective, so completing it brings the count to zero and ends
        // the level in the same call.
        GameManager::Instance().TaskComplete();
        EXPECT_FALSE(shown("Level1/Finish0"));
        EXPECT_FALSE(shown("UI/carController"));
        EXPECT_EQ(panels(), "GamePanel WinPanel ");
        EXPECT_EQ(game::SaveData::Instance()->Level, furthest == 1 ? 2 : 5);
        EXPECT_EQ(object("Vehicles/Truck").getComponent<engine::Rigidbody>()->drag, 5);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        // The win does not slow the game at once: time still runs at 1 right after it and has
        // dropped to 0.01 by 0.6 s later.
        run(0.6);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
        // The panel is taken down and given time to reach its hidden state, so that the second
        // pass sees a WinPanel of its own.
        game::UIManagerK::Instance().HidePanel("WinPanel");
        run(1);
    }
}

TEST_F(LevelControllerTest, AFinishReachedWhileLostCountsButShowsNoNextObjectiveAndLosesAgain) {
    play(2);
    GameManager::Instance().GameLoose(0);
    EXPECT_EQ(panels(), "GamePanel LostPanel ");
    // With the first LostPanel fully gone, the one found at the end can only come from the second
    // loss.
    game::UIManagerK::Instance().HidePanel("LostPanel");
    run(1);
    // The objective still counts, taking the number from 2 to 1, but the status remains lost. The
    // level therefore goes to its losing end again and leaves the second finish and its text
    // alone.
    GameManager::Instance().TaskComplete();
    EXPECT_EQ(GameManager::Instance().Objectives, 1);
    EXPECT_FALSE(shown("Level2/Finish1"));
    EXPECT_EQ(text("UI/InstructionText"), "First");
    EXPECT_EQ(panels(), "GamePanel LostPanel ");
}

TEST_F(LevelControllerTest, ObjectivesComeInOrderAndTheLastOneWins) {
    play(2);
    EXPECT_TRUE(shown("Level2/Finish0"));
    EXPECT_FALSE(shown("Level2/Finish1"));
    // With two objectives the first completion leaves one open: the finish points swap, the text
    // moves on and no WinPanel may appear yet.
    GameManager::Instance().TaskComplete();
    EXPECT_FALSE(shown("Level2/Finish0"));
    EXPECT_TRUE(shown("Level2/Finish1"));
    EXPECT_EQ(text("UI/InstructionText"), "Second");
    EXPECT_EQ(panels(), "GamePanel ");
    GameManager::Instance().TaskComplete();
    EXPECT_FALSE(shown("Level2/Finish1"));
    EXPECT_EQ(panels(), "GamePanel WinPanel ");
}

TEST_F(LevelControllerTest, TheCountdownWarnsFromFifteenSecondsAndLosesOnceAtZero) {
    VX_GameController& level = play(2);  // 17 s: the first tick at once shows 16
    EXPECT_TRUE(shown("UI/Timer"));
    EXPECT_EQ(text("UI/Timer/Timer_txt"), "00:16");
    // The reference is kept because the colour is compared twice: white at 16 seconds, and no
    // longer white once the warning starts at 15.
    const auto& timer = *object("UI/Timer/Timer_txt").getComponent<engine::Text>();
    EXPECT_EQ(timer.color, (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(shown("UI/CountDown"));
    run(1);
    EXPECT_EQ(text("UI/Timer/Timer_txt"), "00:15");
    EXPECT_NE(timer.color, (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(shown("UI/CountDown"));
    // Fifteen more ticks take the text from 00:15 to 00:00. Reaching zero is what loses the level,
    // with no call from the test.
    run(15);
    EXPECT_EQ(text("UI/Timer/Timer_txt"), "00:00");
    EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
    EXPECT_FALSE(shown("UI/CountDown"));
    EXPECT_EQ(panels(), "GamePanel LostPanel ");
    EXPECT_EQ(level.LevelTime, 0);
    // A second loss would have left this warning in the log, so its absence shows that the
    // countdown stopped after the first.
    EXPECT_FALSE(log.contains(LogLevel::Warning, "Game loose being called multiple times"));
}

TEST_F(LevelControllerTest, APausedCountdownKeepsItsText) {
    VX_GameController& level = play(2);
    GameManager::Instance().PauseTimer();
    // Three seconds of running countdown would have brought 16 down to 13; both the text and the
    // stored time must stay put.
    run(3);
    EXPECT_EQ(text("UI/Timer/Timer_txt"), "00:16");
    EXPECT_EQ(level.LevelTime, 16);
    GameManager::Instance().ResumeTimer();
    // Slightly more than a second, so that one tick surely falls inside it and a second one does
    // not.
    run(1.01);
    EXPECT_EQ(text("UI/Timer/Timer_txt"), "00:15");
}

TEST_F(LevelControllerTest, ReviveAfterALossGivesHalfTheTimeAndDrivesOn) {
    VX_GameController& level = play(3);
    GameManager::Instance().GameLoose(0);
    // Waits until the loss has slowed time down, so that the revive has a time scale to restore.
    run(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    // Minutes and seconds are halved separately: 3 minutes give 90 s, and 45 s give 22 with the
    // half dropped. Halving the whole 225 s would give 112.5 instead.
    level.reviveMe();
    EXPECT_EQ(level.LevelTime, 112);  // 90 + 22
    EXPECT_FALSE(GameManager::Instance().GameStatus);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(shown("UI/carController"));
    EXPECT_FALSE(level.TimerPaused);
    // As at the start of a level, the first tick comes at once: one frame takes 112 to 111
    // seconds, shown as 01:51.
    frames(1);
    EXPECT_EQ(text("UI/Timer/Timer_txt"), "01:51");  // ticking again
}

// The level won and its coins doubled, as the grant ledger has them (the
// video that pays the doubling is the panels' tests' matter).
TEST_F(LevelControllerTest, TheWinAndTheDoubledCoinsAreRecordedWithTheirCause) {
    // A new record has level 1 and no coins, which are the "before" values expected in the ledger
    // lines.
    game::SaveData::SetInstance(game::SaveData{});
    GameManager::Instance().Initialized = true;
    VX_GameController& level = play(1);
    GameManager::Instance().TaskComplete();
    // Set by hand so that the amount is known. It is what getDoubleCoins() adds to the balance,
    // giving 0 -> 20.
    level.tempTimeBonus = 20;
    level.getDoubleCoins();
    std::vector<std::string> lines;
    // The ledger may hold entries of other kinds, so those about the saved game are picked out.
    // Their order is compared too: the win comes before the coins.
    for (const game::Grant& g : game::GrantLedger::Instance().entries())
        if (g.what.starts_with("SavedGame."))
            lines.push_back(g.what + " " + g.before + " -> " + g.after + " by " + g.cause);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "SavedGame.Level 1 -> 2 by VX_GameController.endLevel",
                         "SavedGame.Coins 0 -> 20 by VX_GameController.getDoubleCoins",
                     }));
}

// The percentage is the time left over the full time, cut to a whole number. 30 of 60 s is 50 and
// falls in the upper band, while 29.9 s is 49.83, cut to 49, the last value of the lower band.
// Without the cut it would lie between the bands and match neither. 60 s is 100, which still
// belongs to the upper band.
TEST_F(LevelControllerTest, RewardBandsTakeTheTruncatedPercentInclusive) {
    struct Case {
        float left;
        const char* logged;
        const char* notLogged;
    };
    // Level 1 has no countdown of its own: its full time is given here.
    for (const Case& c : {Case{30, "Reward # 0-> 20 Coins", "-> 10 "}, Case{29.9f, "Reward # 0-> 10 Coins", "-> 20 "},
                          Case{60, "Reward # 0-> 20 Coins", "-> 10 "}}) {
        SCOPED_TRACE(c.left);
        VX_GameController& level = play(1);
        level.Levels[0].Seconds = 60;
        level.LevelTime = c.left;
        // Clearing after the level has started leaves just the lines of GiveRewards() to search.
        log.clear();
        level.GiveRewards();
        EXPECT_TRUE(log.contains(LogLevel::Info, c.logged));
        // The other band's amount must be absent, so exactly one of the two bands has paid.
        EXPECT_FALSE(log.contains(c.notLogged));
    }
}

TEST_F(LevelControllerTest, NextLevelOnTheLastLevelLoadsNothingButStillCallsTheHost) {
    VX_GameController& level = play(3);
    // Drops the calls made while the level started, so the one found below was made by
    // NextLevel().
    host->clearCalls();
    level.NextLevel();
    EXPECT_FALSE(engine().scenes().hasPendingLoad());
    EXPECT_FALSE(shown("UI/LoadingScreen"));
    EXPECT_TRUE(called("ADShowNative", "108"));

    VX_GameController& second = play(2);
    // Read after play(), since starting a level may itself change CurrentLevel. The scene has
    // three levels, so from level 2 there is one to go on to.
    const int before = GameManager::Instance().CurrentLevel;
    second.NextLevel();
    EXPECT_TRUE(engine().scenes().hasPendingLoad());
    EXPECT_EQ(GameManager::Instance().CurrentLevel, before + 1);
}

TEST_F(LevelControllerTest, ALevelOrVehicleNumberTheSceneLacksFallsBackToTheFirst) {
    // Both numbers are out of range: the scene has two vehicles and three levels. Each falls back
    // on its own to the first entry, Level1 and the Sedan, and each error names the number that
    // was asked for.
    GameManager::Instance().CurrentPlayer = 7;
    VX_GameController& level = play(12);
    EXPECT_EQ(level.currentLevel, 1);
    EXPECT_TRUE(shown("Level1/Finish0"));
    EXPECT_TRUE(shown("Vehicles/Sedan"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "level 12"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "no vehicle 7"));
}

TEST_F(LevelControllerTest, EachButtonOperationMakesItsHostCall) {
    struct Case {
        // A pointer to a member function lets one loop run all four operations. The flag says
        // whether the operation leaves the level and so must show the loading screen.
        void (VX_GameController::*operation)();
        const char* placement;
        bool loads;
    };
    for (const Case& c : {Case{&VX_GameController::RetryLevel, "108", true}, Case{&VX_GameController::MainMenu, "106", true},
                          Case{&VX_GameController::levelFail, "104", false}, Case{&VX_GameController::ResumeGame, "108", false}}) {
        // Starts a new scene for each operation, because a loading screen shown by the one before
        // would spoil the check.
        VX_GameController& level = play(2);
        host->clearCalls();
        (level.*c.operation)();
        EXPECT_TRUE(called("ADShowNative", c.placement)) << c.placement;
        EXPECT_EQ(shown("UI/LoadingScreen"), c.loads) << c.placement;
        // Lets a load begun by the operation go through before the next play() asks for its own.
        frames(1);
    }
}

TEST_F(LevelControllerTest, TheControlSwitchTogglesTheModeAndCallsTheHost) {
    VX_GameController& level = play(1);
    EXPECT_TRUE(level.toggle);  // touch arrows by default
    // Each call flips the mode, and the two flags always change together so that one of them is
    // set. After two calls the arrows are back, as at the start.
    level.changeControls();
    EXPECT_TRUE(GameManager::Instance().steeringControl);
    EXPECT_FALSE(GameManager::Instance().arrowControl);
    EXPECT_FALSE(level.toggle);
    level.changeControls();
    EXPECT_FALSE(GameManager::Instance().steeringControl);
    EXPECT_TRUE(GameManager::Instance().arrowControl);
    EXPECT_TRUE(called("ADShowNative", "108"));
}

}  // namespace
