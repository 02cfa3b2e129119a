/*
 * Checks the game manager's level state, its calls into the level controller and the purchases it
 * writes to the save. A recording controller stands in for the real one, placed on an object with
 * the tag by which the manager looks it up. Purchase tests install a SaveData record first, call
 * the manager, then restart the engine and read the file back, so they compare what reached the
 * disk and not what is in memory. Without a controller or a record, the calls are expected to log
 * an error and leave things as they were.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "game/level/GameManager.h"
#include "game/level/LevelController.h"
#include "game/progress/SaveData.h"
#include "game/progress/VX_SaveLoad.h"

using engine::LogLevel;
using game::GameManager;
using game::PlayerCar;
using game::SaveData;
using game::VX_SaveLoad;

namespace {

// Keeps the reason index of every level check in call order, so a test can tell both how often the
// manager called and with what.
class RecordingController final : public game::LevelController {
public:
    std::vector<int> checks;
    void OnLevelCheck(std::int32_t reasonIndex) override { checks.push_back(reasonIndex); }
};

class GameManagerTest : public testing_support::EngineTest {
protected:
    // Asks for the instance on every use, because startEngine() resets the manager and a reference
    // kept across it might be stale.
    GameManager& game() { return GameManager::Instance(); }
    // The tag is what makes the controller reachable for the manager; the returned reference stays
    // in the scene's ownership.
    RecordingController& levelScene() {
        engine::GameObject& object = engine::GameObject::create("GameController");
        object.setTag("GameController");
        return object.addComponent<RecordingController>();
    }
    // The save file as the next process reads it.
    SaveData reloadedSave() {
        startEngine();
        // The blank record wipes what the test left in memory, so any value found after
        // LoadProgress() must come from the file.
        SaveData::SetInstance(SaveData());
        VX_SaveLoad::LoadProgress();
        EXPECT_FALSE(log.contains("Save file modification detected")) << "the file must carry a valid digest";
        return *SaveData::Instance();
    }
};

TEST_F(GameManagerTest, FreshInstanceHasTheInitialValuesInEveryNewEngine) {
    // These three differ from the initial values checked below (4 against 1, for example), so
    // state that outlived the restart would be noticed.
    game().CurrentLevel = 4;
    game().GameStatus = "Loose";
    game().arrowControl = false;
    startEngine();

    EXPECT_FALSE(game().Initialized);
    EXPECT_EQ(game().CurrentLevel, 1);
    EXPECT_EQ(game().CurrentPlayer, 1);
    EXPECT_FALSE(game().isParked);
    EXPECT_EQ(game().GameStatus, std::nullopt);
    EXPECT_EQ(game().Objectives, 0);
    EXPECT_TRUE(game().arrowControl);
    EXPECT_FALSE(game().steeringControl);
}

TEST_F(GameManagerTest, SecondLossOnlyWarns) {
    RecordingController& controller = levelScene();
    game().Objectives = 2;

    game().GameLoose(3);
    EXPECT_EQ(game().GameStatus, "Loose");
    // The reason given to GameLoose arrives unchanged. The second call, with reason 0, must not
    // add an entry, as the status is already "Loose".
    EXPECT_EQ(controller.checks, std::vector<int>{3});

    game().GameLoose(0);
    EXPECT_EQ(controller.checks, std::vector<int>{3});
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Game loose being called multiple times !"));
}

// The first call takes the count from 1 to 0 and the second leaves it at 0 instead of going to -1.
// Both still reach the controller, with reason 0.
TEST_F(GameManagerTest, TaskCompleteCountsDownToZeroAndAlwaysChecks) {
    RecordingController& controller = levelScene();
    game().Objectives = 1;

    game().TaskComplete();
    game().TaskComplete();

    EXPECT_EQ(game().Objectives, 0);
    EXPECT_EQ(controller.checks, (std::vector<int>{0, 0}));
}

TEST_F(GameManagerTest, TimerPauseReachesTheLevelController) {
    RecordingController& controller = levelScene();
    game().PauseTimer();
    EXPECT_TRUE(controller.TimerPaused);
    game().ResumeTimer();
    EXPECT_FALSE(controller.TimerPaused);
}

TEST_F(GameManagerTest, WithoutALevelControllerCallsLogAnErrorAndChangeNothing) {
    // The lookup by tag succeeds here but the object has no LevelController, which must be treated
    // like having no controller.
    engine::GameObject::create("Tagged but empty").setTag("GameController");
    const struct {
        const char* name;
        std::function<void(GameManager&)> call;
    } calls[] = {
        {"TaskComplete", [](GameManager& g) { g.TaskComplete(); }},
        {"GameLoose", [](GameManager& g) { g.GameLoose(0); }},
        {"PauseTimer", [](GameManager& g) { g.PauseTimer(); }},
        {"ResumeTimer", [](GameManager& g) { g.ResumeTimer(); }},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.name);
        // Count and log are reset for each row, so the single error belongs to that call. A
        // TaskComplete that went ahead would turn the 2 into 1.
        game().Objectives = 2;
        log.clear();

        c.call(game());

        EXPECT_EQ(log.count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.contains(LogLevel::Error, std::string("GameManager.") + c.name));
        EXPECT_EQ(game().Objectives, 2);
        EXPECT_EQ(game().GameStatus, std::nullopt);
    }
}

TEST_F(GameManagerTest, UnlockLevelsForcesLevelTwentyEvenFromHigher) {
    // Level 25 is above the level the unlock sets, which shows that the value is assigned and not
    // raised to a minimum: 25 becomes 20.
    SaveData::SetInstance(SaveData()).Level = 25;
    game().UnlockLevels();

    const SaveData saved = reloadedSave();
    EXPECT_EQ(saved.Level, 20);
    EXPECT_TRUE(saved.UnlockLevels);
    EXPECT_FALSE(saved.UnlockCars);
}

TEST_F(GameManagerTest, UnlockCarsUnlocksEveryListedVehicle) {
    const struct {
        const char* name;
        std::vector<PlayerCar> cars;
    } cases[] = {
        {"three vehicles", {PlayerCar(false), PlayerCar(true), PlayerCar(false)}},
        {"no vehicle list", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData::SetInstance(SaveData()).Cars = c.cars;
        game().UnlockCars();

        const SaveData saved = reloadedSave();
        EXPECT_TRUE(saved.UnlockCars);
        EXPECT_FALSE(saved.UnlockLevels);
        // The expected list has the length of the original, so no vehicle may be added or dropped.
        // An empty list stays empty while the flag is still set.
        EXPECT_EQ(saved.Cars, std::vector<PlayerCar>(c.cars.size(), PlayerCar(true)));
    }
}

TEST_F(GameManagerTest, UnlockEverythingAndCoinsPurchaseAreSaved) {
    SaveData::SetInstance(SaveData()).Cars = {PlayerCar(false)};
    game().UnlockEverything();
    // The new record starts with no coins, so two purchases giving 500 prove that amounts are
    // added up and the second does not replace the first.
    game().CoinsPurchase(300);
    game().CoinsPurchase(200);

    const SaveData saved = reloadedSave();
    EXPECT_TRUE(saved.UnlockEverything);
    EXPECT_TRUE(saved.UnlockLevels);
    EXPECT_TRUE(saved.UnlockCars);
    EXPECT_EQ(saved.Level, 20);
    EXPECT_EQ(saved.Cars, std::vector<PlayerCar>{PlayerCar(true)});
    EXPECT_EQ(saved.Coins, 500);
}

TEST_F(GameManagerTest, CoinsPurchaseStopsAtTheLimitsOfTheBalance) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        // The first two sums leave the 32-bit range and stop at its ends. The third adds the
        // largest and smallest values, which fits and gives exactly -1, so the limit applies to
        // the sum and not to the amount.
        std::int32_t before, coins, after;
    } cases[] = {{kMax - 1, 5, kMax}, {kMin + 1, -5, kMin}, {kMax, kMin, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " + " << c.coins);
        SaveData::SetInstance(SaveData()).Coins = c.before;
        game().CoinsPurchase(c.coins);
        EXPECT_EQ(reloadedSave().Coins, c.after);
    }
}

// No record is installed here, unlike in the tests above. The operations must then write no file,
// since one made from nothing could replace real progress.
TEST_F(GameManagerTest, SaveOperationsWithoutASaveRecordOnlyLog) {
    game().CoinsPurchase(100);
    game().UnlockEverything();

    EXPECT_FALSE(std::filesystem::exists(VX_SaveLoad::GetSavePath()));
    EXPECT_TRUE(log.contains(LogLevel::Error, "GameManager.CoinsPurchase: no SaveData record"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "GameManager.UnlockEverything: no SaveData record"));
}

}  // namespace
