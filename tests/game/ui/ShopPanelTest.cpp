// The car shop by widget path from the main panel: the vehicles of the
// menu scene paged through, bought with coins (enough and not), chosen for
// play, and the ownership keys in the store.
#include <gtest/gtest.h>

#include <algorithm>

#include "PanelExpectations.h"
#include "ScenarioFixture.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "game/level/GameManager.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/ShopPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

// Reaches the shop the way a player does, through the main panel, and reads its state from the
// widgets and vehicle models on display.
class ShopPanelTest : public scenario::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Prefs::setInt("FirstTestValue", 1);
    }
    BrawnManager& store() { return BrawnManager::Instance(); }
    void openShop(int coins) {
        // The balance is set before the game starts, so the panels are built with it.
        store().Coins(coins);
        startToMainPanel();
        tap("MainPanel/playOneBtn");
        // The exact comparison also waits for the main panel to leave the list, so later taps meet
        // the shop alone.
        ASSERT_TRUE(runUntil([this] { return panels() == "ShopPanel=shown "; }, 1)) << panels();
    }
    // The index of the one vehicle model shown, -1 for none or several.
    int shownVehicle() {
        // With only Car3 active the result is 3; with Car0 and Car3 it is -1, so a model left
        // standing after paging fails the comparison. All five models must exist, since active
        // records a failure for a missing one.
        int shown = -1;
        for (int i = 0; i < 5; ++i)
            if (active("Player/Car" + std::to_string(i))) {
                if (shown >= 0) return -1;
                shown = i;
            }
        return shown;
    }
    bool buyShown() { return active("ShopPanel/BuyBtn"); }
    bool playShown() { return active("ShopPanel/PlayBtn"); }
};

TEST_F(ShopPanelTest, AFreshShopShowsTheFirstVehicleOwnedAndTheOthersForSale) {
    openShop(0);
    EXPECT_EQ(shownVehicle(), 0);
    EXPECT_TRUE(playShown());
    EXPECT_FALSE(buyShown());
    // Opening the shop stores vehicle 0 as owned; 1 is the owned value for these keys.
    EXPECT_EQ(engine::Prefs::getInt("TovaItemSkin0"), 1);
    EXPECT_TRUE(active("ShopPanel/skinCards0/shown"));
    EXPECT_FALSE(active("ShopPanel/skinCards0/lock"));
    // Vehicle 0 is not for sale, so the list starts with vehicle 1 and is read at i - 1.
    const char* prices[] = {"800", "1500", "2500", "4000"};
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        // One step a pass keeps the vehicle on display equal to i, and the previous card has to
        // lose its marker as the new one gains it.
        tap("ShopPanel/Forward");
        EXPECT_EQ(shownVehicle(), i);
        EXPECT_TRUE(buyShown());
        EXPECT_FALSE(playShown());
        EXPECT_EQ(text("ShopPanel/PriceText"), prices[i - 1]);
        EXPECT_TRUE(active("ShopPanel/skinCards" + std::to_string(i) + "/lock"));
        EXPECT_TRUE(active("ShopPanel/skinCards" + std::to_string(i) + "/shown"));
        EXPECT_FALSE(active("ShopPanel/skinCards" + std::to_string(i - 1) + "/shown"));
    }
}

TEST_F(ShopPanelTest, PagingWrapsAtBothEnds) {
    openShop(0);
    // Starts from vehicle 0: Previous wraps to 4 and goes on to 3, then Forward passes 4, wraps to
    // 0 and reaches 1, and Previous returns to 0. Each end is crossed once, in its own direction.
    const std::vector<std::pair<std::string, int>> steps = {
        {"Previous", 4}, {"Previous", 3}, {"Forward", 4}, {"Forward", 0}, {"Forward", 1}, {"Previous", 0}};
    for (auto& [button, expected] : steps) {
        tap("ShopPanel/" + button);
        EXPECT_EQ(shownVehicle(), expected) << button;
    }
    EXPECT_FALSE(scenario::soundStarted("Sounds/Button"));  // paging is silent
}

// One attempt to buy vehicle 1, which costs 800. coinsAfter is the balance less 800 when bought,
// such as 1000 to 200, and the unchanged balance otherwise.
struct BuyCase {
    const char* name;
    int coins;
    bool bought;
    int coinsAfter;
};

// Takes the shop helpers from the base and adds the parameter, so the plain shop tests are not
// repeated for each case.
class ShopBuyTest : public ShopPanelTest, public testing::WithParamInterface<BuyCase> {};

TEST_P(ShopBuyTest, BuyingTheSecondVehicle) {
    const BuyCase c = GetParam();
    openShop(c.coins);
    tap("ShopPanel/Forward");
    // Drops the lines of the start, so that the later check on the log concerns this purchase
    // alone.
    log.clear();
    tap("ShopPanel/BuyBtn");
    EXPECT_TRUE(scenario::soundStarted("Sounds/Button"));
    EXPECT_EQ(store().Coins(), c.coinsAfter);
    EXPECT_EQ(text("ShopPanel/coins"), std::to_string(c.coinsAfter));
    EXPECT_EQ(engine::Prefs::getInt("TovaItemSkin1"), c.bought ? 1 : 0);
    EXPECT_EQ(playShown(), c.bought);
    // Exactly one of the two buttons may show, so play and buy are checked as opposites.
    EXPECT_EQ(buyShown(), !c.bought);
    EXPECT_EQ(active("ShopPanel/skinCards1/lock"), !c.bought);
    // A refused purchase leads to the coin panel instead. The checks below are for a completed one
    // and are skipped.
    if (!c.bought) {
        scenario::expectAskedFor(log, panels(), "GetCoinsPanel");
        return;
    }
    // The main panel behind is brought up to date, and the purchase is on disk.
    EXPECT_EQ(text("MainPanel/coins"), std::to_string(c.coinsAfter));
    // Starts the engine again so that the values below come from the saved store and not from
    // memory.
    startEngine();
    EXPECT_EQ(engine::Prefs::getInt("TovaItemSkin1"), 1);
    EXPECT_EQ(engine::Prefs::getInt("TestCoins"), c.coinsAfter);
}

// 800 and 799 stand on either side of the price, which pins the comparison: exactly enough buys,
// one coin less does not. The names become part of the test names, so they must be unique and hold
// no spaces.
INSTANTIATE_TEST_SUITE_P(Coins, ShopBuyTest,
                         testing::Values(BuyCase{"ExactlyThePrice", 800, true, 0},
                                         BuyCase{"More", 1000, true, 200},
                                         BuyCase{"OneShort", 799, false, 799}, BuyCase{"None", 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopPanelTest, PlayingAnOwnedVehicleChoosesItForAPointOfStaminaAndOpensTheLevelPanel) {
    // Owned before the shop opens. Two steps back from vehicle 0 then lead over 4 to 3.
    engine::Prefs::setInt("TovaItemSkin3", 1);
    openShop(0);
    store().Brawns(4);
    tap("ShopPanel/Previous");
    tap("ShopPanel/Previous");
    ASSERT_TRUE(playShown());
    log.clear();
    tap("ShopPanel/PlayBtn");
    EXPECT_EQ(store().Brawns(), 3);
    EXPECT_EQ(GameManager::Instance().CurrentPlayer, 3);
    EXPECT_TRUE(log.contains("1当前车辆：3"));
    // Two frames after the tap the level panel is already shown while the shop is still on its way
    // out, so both are listed.
    EXPECT_EQ(panels(), "LevelPanel=shown ShopPanel=hiding ");
    EXPECT_EQ(hostCalls().back(), "ADShowNative 106");
}

TEST_F(ShopPanelTest, PlayingWithoutStaminaAsksForItAndTheShopStays) {
    openShop(0);
    store().Brawns(0);
    // A value other than the vehicle on display, which is 0, so that a choice made despite the
    // refusal would be noticed.
    GameManager::Instance().CurrentPlayer = 1;
    log.clear();
    tap("ShopPanel/PlayBtn");
    scenario::expectAskedFor(log, panels(), "BrawnPanel");
    EXPECT_EQ(store().Brawns(), 0);
    EXPECT_EQ(GameManager::Instance().CurrentPlayer, 1);
    EXPECT_NE(panels().find("ShopPanel=shown"), std::string::npos) << panels();
}

TEST_F(ShopPanelTest, CloseGoesBackToTheMainPanelAndTheShopOpensOnTheFirstVehicleAgain) {
    // Vehicle 2 is owned and on display when the shop closes, so opening on 0 again shows that
    // neither the last page nor ownership decides the first vehicle.
    engine::Prefs::setInt("TovaItemSkin2", 1);
    openShop(50);
    tap("ShopPanel/Forward");
    tap("ShopPanel/Forward");
    // The start reports this placement too; clearing makes sure the one found below comes from
    // closing.
    host->clearCalls();
    tap("ShopPanel/CloseBtn");
    EXPECT_TRUE(scenario::soundStarted("Sounds/Button"));
    const auto calls = hostCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ADShowNative 106"), calls.end());
    ASSERT_TRUE(runUntil([this] { return panels() == "MainPanel=shown "; }, 1)) << panels();
    tap("MainPanel/playOneBtn");
    ASSERT_TRUE(runUntil([this] { return panels() == "ShopPanel=shown "; }, 1)) << panels();
    EXPECT_EQ(shownVehicle(), 0);
    EXPECT_EQ(text("ShopPanel/coins"), "50");
}

TEST_F(ShopPanelTest, TheCoinCounterAsksForTheCoinPanel) {
    openShop(0);
    log.clear();
    tap("ShopPanel/GetCoinsBtn");
    scenario::expectAskedFor(log, panels(), "GetCoinsPanel");
}

TEST_F(ShopPanelTest, AShopOpenedWhereNoVehiclesStandPagesNothingAndStillSells) {
    startToMainPanel();
    // Without the tag the shop's search finds no vehicle holder. This has to happen before the
    // shop opens, which is why the test shows the panel itself and does not use openShop.
    engine::GameObject::findWithTag("Player")->setTag("Untagged");
    auto* shop = UIManagerK::Instance().ShowPanel<ShopPanel>();
    frames(1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no vehicle holder"));
    tap("ShopPanel/Forward");
    // Paging leaves the index at 0, and since vehicle 0 is owned the play button stays.
    EXPECT_EQ(shop->indexer, 0);
    EXPECT_TRUE(playShown());
}

TEST_F(ShopPanelTest, AVehicleWithoutAPriceCannotBeBought) {
    // Far more than any price in the shop, so a shortage of coins cannot be what stops the
    // purchase.
    openShop(100000);
    auto* shop = UIManagerK::Instance().GetPanel<ShopPanel>();
    // Leaves the price of vehicle 0 alone; index 1 now lies past the end of the list.
    shop->PriceList.resize(1);
    tap("ShopPanel/Forward");
    EXPECT_EQ(text("ShopPanel/PriceText"), "");
    tap("ShopPanel/BuyBtn");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "vehicle 1 has no price"));
    EXPECT_EQ(store().Coins(), 100000);
    EXPECT_EQ(engine::Prefs::getInt("TovaItemSkin1"), 0);
}

}  // namespace
