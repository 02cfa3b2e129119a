// The template menu scenes from their real assets on a save file: the save
// they start from, what their buttons do to it, and the ways between them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../ui/PanelFixture.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetPath.h"
#include "game/level/GameManager.h"
#include "game/level/VX_GameController.h"
#include "game/menus/VX_LevelSelection.h"
#include "game/menus/VX_MainMenu.h"
#include "game/menus/VX_PlayerSelection.h"
#include "game/menus/VX_SplashScreen.h"
#include "game/progress/BrawnManager.h"
#include "game/progress/SaveData.h"
#include "game/progress/VX_SaveLoad.h"

using game::GameManager;
using game::PlayerCar;
using game::SaveData;

namespace {

class MenuScenesTest : public panel_test::PanelTest {
protected:
    // A save file as a player who got this far left it, read by the scene that runs first.
    void writeSave(SaveData record) {
        // The record has to be the current instance first, because SaveProgress takes no argument
        // and writes that one.
        SaveData::SetInstance(std::move(record));
        ASSERT_TRUE(game::VX_SaveLoad::SaveProgress());
        // Clearing the flag makes the next scene read the file again and not go on with the record
        // in memory.
        GameManager::Instance().Initialized = false;
    }
    void open(const char* scene) {
        engine().scenes().loadScene(scene);
        frames(2);
    }
    std::string activeScene() { return engine().scenes().active().name(); }
    SaveData& save() { return *SaveData::Instance(); }
    // A missing widget, or one without a button, also counts as not interactable.
    bool interactable(std::string_view path) {
        engine::GameObject* object = engine::findWidget(path, true);
        auto* button = object ? object->getComponent<engine::Button>() : nullptr;
        return button && button->isInteractable();
    }
    // The save file as the next process reads it.
    SaveData reloaded() {
        // The defaults go in first, so what comes back was read from the file and is not left over
        // in memory. The loaded record then stays the current one, and later steps of a test work
        // on it.
        SaveData::SetInstance(SaveData{});
        game::VX_SaveLoad::LoadProgress();
        return save();
    }
};

// With cars given, the record counts as one from after the first visit. Without them FirstTime
// keeps its default, and the car selection builds the list itself.
SaveData record(std::int32_t coins, std::int32_t level = 1, std::vector<PlayerCar> cars = {}) {
    SaveData r;
    r.Coins = coins;
    r.Level = level;
    if (!cars.empty()) {
        r.Cars = std::move(cars);
        r.FirstTime = false;
    }
    return r;
}

TEST_F(MenuScenesTest, ATamperedSaveFileStartsAFreshGame) {
    writeSave(record(700));
    std::string text;
    {
        std::ifstream in(game::VX_SaveLoad::GetSavePath());
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Only the coins change, so the hash stored in the file no longer fits its contents. If 700
    // were not in the text, replace would throw and end the test here.
    text.replace(text.find("700"), 3, "99999");
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // the scene reads it.
    std::ofstream(game::VX_SaveLoad::GetSavePath(), std::ios::trunc) << text;

    open("SplashScreen");
    run(2.5);
    EXPECT_EQ(activeScene(), "MainMenu");
    // Neither the forged 99999 nor the earlier 700 survives: a refused file counts as no file.
    EXPECT_EQ(textOf("MenuCanvas/coinsText"), "0");
    EXPECT_TRUE(shown("MenuCanvas/UnlockPopUpPanel"));
    SaveData fresh = reloaded();
    // Saving fills in the hash, which a default record lacks, so it is cleared before the two are
    // compared.
    fresh.hashOfSaveData.clear();
    EXPECT_EQ(fresh, SaveData{});
}

TEST_F(MenuScenesTest, ASplashWithNoWaitLoadsTheNextSceneAtOnce) {
    auto& splash = engine::GameObject::create("Splash").addComponent<game::VX_SplashScreen>();
    splash.WaitTime = 0;
    // A few frames are far shorter than a real wait, so the menu can be active only if the wait
    // was skipped.
    frames(3);
    EXPECT_EQ(activeScene(), "MainMenu");
}

TEST_F(MenuScenesTest, SelectControlSwitchesOnlyForOneAndTwo) {
    open("MainMenu");
    struct Case {
        int control;
        bool steeringBefore, steeringAfter, arrowAfter;
    };
    // Cases 1 and 2 start from the opposite setting, so the switch is visible. For 3 and 0 the
    // values before and after agree: an unknown number must leave both flags alone.
    for (const Case c : {Case{1, false, true, false}, Case{2, true, false, true}, Case{3, true, true, false},
                         Case{3, false, false, true}, Case{0, true, true, false}}) {
        GameManager::Instance().steeringControl = c.steeringBefore;
        GameManager::Instance().arrowControl = !c.steeringBefore;
        game::VX_MainMenu::instance->selectControl(c.control);
        EXPECT_EQ(GameManager::Instance().steeringControl, c.steeringAfter) << c.control;
        EXPECT_EQ(GameManager::Instance().arrowControl, c.arrowAfter) << c.control;
    }
}

TEST_F(MenuScenesTest, CoinsPurchaseShowsTheOldBalanceAndStoresTheGrantWhenWatched) {
    writeSave(record(100));
    open("MainMenu");
    // The failed video comes first and leaves 100 coins, so the watched one starts from the same
    // balance and ends at 100 + 500 = 600.
    for (const bool watched : {false, true}) {
        ASSERT_TRUE(tap("ShowStore"));
        ASSERT_TRUE(tap("CoinsPurchase500"));
        EXPECT_EQ(textOf("coinsText"), "100");
        send(watched ? "callMsg" : "callFail", watched ? "ok" : "");
        EXPECT_EQ(hostCalls().back(), watched ? "ADShowTost Rewards Have Been Distributed"
                                              : "ADShowTost Advertising Playback Failed");
        EXPECT_EQ(textOf("coinsText"), "100");  // the answer does not refresh the display
        // Read from the file, which shows that the grant was saved and not merely added in memory.
        EXPECT_EQ(reloaded().Coins, watched ? 600 : 100);
        // The store is closed so that the next round can open it again from the menu.
        ASSERT_TRUE(tap("CloseStore"));
    }
}

TEST_F(MenuScenesTest, UnlockEverythingWithoutACarListUnlocksLevelsAndLaterEveryCar) {
    writeSave(record(0));
    open("MainMenu");
    ASSERT_TRUE(tap("UnlockEverything"));
    send("callMsg", "ok");
    EXPECT_FALSE(shown("UnlockPopUpPanel"));
    SaveData after = reloaded();
    EXPECT_EQ(after.Level, 20);
    EXPECT_TRUE(after.UnlockLevels && after.UnlockCars && after.UnlockEverything);
    // There is no list yet whose entries could be unlocked, so the purchase is carried by the
    // UnlockCars flag until the list is made.
    EXPECT_TRUE(after.Cars.empty());
    // The first visit to the car selection builds the list: the video bought every car.
    open("PlayerSelection");
    ASSERT_EQ(save().Cars.size(), 5u);
    for (const PlayerCar& car : save().Cars) EXPECT_TRUE(car.unlocked);
    EXPECT_FALSE(shown("UnlockPopUpPanel"));
}

TEST_F(MenuScenesTest, SoundOnAndOffAreSaved) {
    writeSave(record(0));
    open("MainMenu");
    ASSERT_TRUE(tap("ShowSetting"));
    ASSERT_TRUE(tap("soundOff"));
    EXPECT_FALSE(reloaded().IsSoundOn);
    // The check above made the saved record the current one, so this tap has to turn a stored
    // false back to true.
    ASSERT_TRUE(tap("soundOn"));
    EXPECT_TRUE(reloaded().IsSoundOn);
}

TEST_F(MenuScenesTest, ResetSaveDataStartsANewGameFile) {
    // Coins, level and cars all differ from a new game, so a value the reset misses shows in the
    // comparison of the whole record.
    writeSave(record(4000, 7, {PlayerCar{true}, PlayerCar{true}}));
    open("MainMenu");
    EXPECT_EQ(textOf("coinsText"), "4000");
    ASSERT_TRUE(tap("ShowSetting"));
    ASSERT_TRUE(tap("ResetSaveData"));
    EXPECT_EQ(textOf("coinsText"), "0");
    SaveData fresh = reloaded();
    fresh.hashOfSaveData.clear();
    EXPECT_EQ(fresh, SaveData{});
}

TEST_F(MenuScenesTest, PreviousAndNextAreOfferedOnlyWhereThereIsAVehicle) {
    open("PlayerSelection");
    auto& cars = *game::VX_PlayerSelection::instance;
    struct Case {
        std::size_t vehicles;
        int current;
        bool prev, next;
    };
    // Previous needs current > 0 and next needs current + 1 < vehicles. With 5 vehicles, 0 lacks
    // previous and 4 lacks next; a single vehicle has neither.
    for (const Case c : {Case{5, 0, false, true}, Case{5, 2, true, true}, Case{5, 4, true, false},
                         Case{1, 0, false, false}}) {
        // The case with one vehicle comes last because shrinking drops the other entries; growing
        // the list again would only add empty ones.
        cars.Players.resize(c.vehicles);
        cars.current = c.current;
        cars.GetPlayerInfo();
        EXPECT_EQ(shown("PrevBtn"), c.prev) << c.vehicles << " vehicles, on " << c.current;
        EXPECT_EQ(shown("NextBtn"), c.next) << c.vehicles << " vehicles, on " << c.current;
        EXPECT_TRUE(shown("Players" + std::to_string(c.current)));
    }
}

TEST_F(MenuScenesTest, ALockedVehicleCanBeBoughtOnlyWithItsPrice) {
    // One coin short of the price and exactly the price, so the comparison is tested at its edge.
    for (const std::int32_t coins : {1499, 1500}) {
        writeSave(record(coins));
        open("PlayerSelection");
        ASSERT_TRUE(tap("NextBtn"));  // the second truck: 1500 coins
        EXPECT_EQ(textOf("Price"), "1500");
        EXPECT_TRUE(shown("buyButton"));
        EXPECT_FALSE(shown("PlayBtn"));
        EXPECT_EQ(interactable("buyButton"), coins >= 1500) << coins;
        // Tapped in both rounds: with 1499 coins the tap lands on a disabled button and must buy
        // nothing.
        ASSERT_TRUE(tap("buyButton"));
        const bool bought = coins >= 1500;
        EXPECT_EQ(shown("PlayBtn"), bought) << coins;
        EXPECT_EQ(shown("buyButton"), !bought) << coins;
        SaveData after = reloaded();
        EXPECT_EQ(after.Coins, bought ? 0 : coins);
        EXPECT_EQ(after.Cars.at(1).unlocked, bought);
        // Pressing again charges nothing more.
        game::VX_PlayerSelection::instance->BuyCar();
        // In the round with 1500 coins the car is already unlocked and the balance is 0; a second
        // charge would take it below zero.
        EXPECT_EQ(reloaded().Coins, bought ? 0 : coins);
    }
}

TEST_F(MenuScenesTest, ASecondVisitKeepsTheSavedVehicleList) {
    writeSave(record(0, 1, {PlayerCar{false}, PlayerCar{true}}));
    open("PlayerSelection");
    EXPECT_EQ(save().Cars, (std::vector<PlayerCar>{PlayerCar{false}, PlayerCar{true}}));
    // The first truck is locked in this save, the scene's new third one absent: both stay locked.
    EXPECT_FALSE(shown("PlayBtn"));
    // The saved list has entries 0 and 1 only. Index 2 lies past its end and must be treated as
    // locked, not read.
    game::VX_PlayerSelection::instance->current = 2;
    game::VX_PlayerSelection::instance->GetPlayerInfo();
    EXPECT_TRUE(shown("buyButton"));
}

TEST_F(MenuScenesTest, UnlockPlayersUnlocksEveryVehicleForAVideo) {
    writeSave(record(0));
    open("PlayerSelection");
    ASSERT_TRUE(tap("UnlockPlayers"));
    send("callMsg", "ok");
    EXPECT_FALSE(shown("UnlockPopUpPanel"));
    EXPECT_TRUE(shown("PlayBtn"));
    SaveData after = reloaded();
    // Both the flag and the single entries have to be saved; the flag alone would leave the
    // existing list locked.
    EXPECT_TRUE(after.UnlockCars);
    for (const PlayerCar& car : after.Cars) EXPECT_TRUE(car.unlocked);
}

TEST_F(MenuScenesTest, LevelButtonsFollowTheSavedLevelAndTheUnlockVideo) {
    writeSave(record(0, 3));
    open("LevelSelection");
    auto& levels = *game::VX_LevelSelection::instance;
    struct Case {
        bool locked;
        std::int32_t playable, saved;
        std::size_t open;
    };
    // While locked, the smaller of playable and saved is open: 6 and 3 give 3, 6 and 20 give 6.
    // Unlocked, the saved level does not count, so 6 playable with saved level 1 opens 6.
    for (const Case c : {Case{true, 6, 3, 3}, Case{true, 6, 20, 6}, Case{false, 6, 1, 6}, Case{false, 4, 20, 4},
                         Case{true, 10, 20, 10}}) {
        levels.Locked = c.locked;
        levels.PlayableLevels = c.playable;
        save().Level = c.saved;
        // The fields above are changed after the scene has started, so the buttons have to be set
        // up again for each case.
        levels.LevelsInit();
        for (std::size_t k = 0; k < 10; ++k) {
            const std::string button = "LevelsPanel/" + std::to_string(k + 1);
            // k counts from 0 while the buttons are named from 1, so 3 open levels mean k = 0 to
            // 2, the buttons 1 to 3.
            EXPECT_EQ(interactable(button), k < c.open)
                << "locked " << c.locked << ", playable " << c.playable << ", saved " << c.saved << ", button " << k;
            EXPECT_EQ(shown(button + "/Lock"), k >= c.open) << button;
        }
    }
    // The table ends with ten open levels, so a locked state with three open is restored before
    // the video is tried.
    levels.Locked = true;
    levels.PlayableLevels = 6;
    save().Level = 3;
    levels.LevelsInit();
    ASSERT_TRUE(tap("UnlockLevels"));
    send("callMsg", "ok");
    EXPECT_TRUE(interactable("LevelsPanel/6"));
    // The video raises the saved level to 20, but PlayableLevels still caps the open buttons at 6.
    EXPECT_FALSE(interactable("LevelsPanel/7"));
    EXPECT_EQ(reloaded().Level, 20);
}

TEST_F(MenuScenesTest, LevelsAreNumberedByTheirPlaceInTheSortedButtons) {
    writeSave(record(0, 20));
    engine::GameObject& panel = engine::GameObject::create("LevelsPanel");
    // Sorted as text, 10 would come before 2. Back is a button too, but its name is no number, so
    // it must be left out and three remain.
    for (const char* name : {"10", "2", "1", "Back"})
        engine::GameObject::create(name, &panel).addComponent<engine::Button>();
    auto& levels = engine::GameObject::create("LevelSelection").addComponent<game::VX_LevelSelection>();
    // Set before the first frame, in which the component collects the buttons of its panel.
    levels.LevelsPanel = &panel;
    levels.PlayableLevels = 10;
    frames(1);
    ASSERT_EQ(levels.LevelButtons.size(), 3u);
    const char* sorted[] = {"1", "2", "10"};
    for (std::int32_t level = 1; level <= 3; ++level) {
        EXPECT_EQ(levels.LevelButtons[level - 1]->gameObject().name(), sorted[level - 1]);
        levels.LevelButtons[level - 1]->onClick.emit();
        // The level comes from the place in the list and not from the name: the button called 10
        // is third and starts level 3.
        EXPECT_EQ(GameManager::Instance().CurrentLevel, level);
        EXPECT_EQ(game::BrawnManager::Instance().tempLevelId, level);  // the level scene builds this one
    }
}

TEST_F(MenuScenesTest, AChosenLevelLoadsWithTheChosenVehicleAndComesBackToTheMenu) {
    // The third car is unlocked so that it can be played, and the saved level is high enough for
    // button 4 to be open.
    writeSave(record(0, 20, {PlayerCar{true}, PlayerCar{true}, PlayerCar{true}}));
    open("PlayerSelection");
    // Two steps from index 0 lead to index 2, the value that CurrentPlayer must still hold in the
    // level scene.
    ASSERT_TRUE(tap("NextBtn"));
    ASSERT_TRUE(tap("NextBtn"));
    ASSERT_TRUE(tap("PlayBtn"));
    EXPECT_TRUE(shown("LoadingScreen"));
    run(2.5);
    EXPECT_EQ(activeScene(), "PlayerSelection");  // the loading screen stays 3 s
    // 2.5 s and 1 s make 3.5 s, past the 3 s of the loading screen.
    run(1);
    EXPECT_EQ(activeScene(), "LevelSelection");
    ASSERT_TRUE(tap("LevelsPanel/4"));
    run(4);
    ASSERT_EQ(activeScene(), "Gameplay");
    // Fetched only now, since the controller belongs to the level scene that has just loaded.
    auto* level = game::VX_GameController::instance.get();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->currentLevel, 4);
    EXPECT_EQ(GameManager::Instance().CurrentPlayer, 2);
    level->MainMenu();
    frames(2);
    EXPECT_EQ(activeScene(), "MainMenu");
}

}  // namespace
