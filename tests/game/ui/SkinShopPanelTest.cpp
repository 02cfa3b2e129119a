// The two paint shops from their real assets: skin 0 given and worn on the
// first opening, skins bought for coins (enough and not) and put on, skins
// unlocked for a video whenever its answer arrives, and the wearables'
// entries.
#include <gtest/gtest.h>

#include <optional>

#include "PanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/host/ScriptedAnswers.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/SkinItem.h"
#include "game/ui/SkinShopPanel.h"
#include "game/ui/UIManagerK.h"
#include "game/ui/UnlockSkinShopPanel.h"
#include "game/ui/WearEquip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace game;
using engine::Prefs;

namespace {

// Path of a widget within an entry, as in "skinItems2/buyBtn". An empty widget leaves the trailing
// slash, so the result can serve as a prefix.
std::string entry(int i, const char* widget) { return "skinItems" + std::to_string(i) + "/" + widget; }

class SkinShopPanelTest : public panel_test::PanelTest {
protected:
    void open(int coins) {
        // The balance comes first, so the panel opens already showing it.
        BrawnManager::Instance().Coins(coins);
        UIManagerK::Instance().ShowPanel<SkinShopPanel>();
        run(0.5);
    }
    // Which of price / buy, use and in-use an entry shows.
    std::string display(int i) {
        // Joins what is visible, so an entry in two states at once reads "buy use " and fails an
        // exact comparison. The price and its button count only together; one without the other
        // adds nothing.
        const std::string at = "SkinShopPanel/" + entry(i, "");
        std::string shown;
        if (this->shown(at + "priceObj") && this->shown(at + "buyBtn")) shown += "buy ";
        if (this->shown(at + "UseBtn")) shown += "use ";
        if (this->shown(at + "UsedBtn")) shown += "in-use ";
        return shown;
    }
    // The store as the next start reads it from disk.
    int stored(const std::string& key) {
        // Opens a second store on the file at each call, so a value that was set but not saved is
        // not seen.
        return engine::KeyValueStore(engine::KeyValueStore::current().file()).getInt(key);
    }
};

// The item keys hold 0 for a skin not owned, 1 for owned and 2 for in use, and a separate key
// holds the number of the one in use. Opening the shop for the first time must save both for skin
// 0.
TEST_F(SkinShopPanelTest, TheFirstOpeningWearsSkinZeroAndPricesTheOthers) {
    open(0);
    EXPECT_EQ(stored("OskarinItemSkin0"), 2);
    EXPECT_EQ(stored("CurrentOskarinSkinNum"), 0);
    EXPECT_EQ(display(0), "in-use ");
    // Skin 0 is given, so the prices begin with skin 1.
    const char* prices[] = {"X600", "X1200", "X2000", "X3000", "X5000"};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(display(i), "buy ") << i;
        EXPECT_EQ(textOf("SkinShopPanel/" + entry(i, "priceText")), prices[i - 1]);
    }
}

TEST_F(SkinShopPanelTest, ALaterOpeningKeepsTheSkinInUse) {
    // Skin 0 is owned but not worn, the state in which giving it out again would wrongly take skin
    // 4 off.
    Prefs::setInt("OskarinItemSkin0", 1);
    Prefs::setInt("OskarinItemSkin4", 2);
    Prefs::setInt("CurrentOskarinSkinNum", 4);
    open(0);
    EXPECT_EQ(display(0), "use ");
    EXPECT_EQ(display(4), "in-use ");
    EXPECT_EQ(Prefs::getInt("CurrentOskarinSkinNum"), 4);
}

// One attempt at skin 1, priced at 600: 1000 coins leave 400, and 599 stay 599.
struct BuyCase {
    const char* name;
    int coins;
    bool bought;
    int coinsAfter;
};

class SkinBuyTest : public SkinShopPanelTest, public testing::WithParamInterface<BuyCase> {};

// Buying moves the skin from 0 to 1, not to 2, so the entry offers use while skin 0 stays on.
TEST_P(SkinBuyTest, BuyingTheSecondSkinOwnsItWithoutPuttingItOn) {
    const BuyCase c = GetParam();
    open(c.coins);
    ASSERT_TRUE(tap("SkinShopPanel/" + entry(1, "buyBtn")));
    EXPECT_EQ(BrawnManager::Instance().Coins(), c.coinsAfter);
    EXPECT_EQ(textOf("SkinShopPanel/coins"), std::to_string(c.coinsAfter));
    EXPECT_EQ(display(1), c.bought ? "use " : "buy ");
    EXPECT_EQ(display(0), "in-use ");
    // The coin panel must appear exactly when the purchase was refused, so both directions are
    // checked in one comparison.
    EXPECT_EQ(panelStates().find("GetCoinsPanel=shown") != std::string::npos, !c.bought) << panelStates();
    // The skin and its price are on disk together.
    EXPECT_EQ(stored("OskarinItemSkin1"), c.bought ? 1 : 0);
    EXPECT_EQ(stored("TestCoins"), c.coinsAfter);
    if (c.bought) {
        EXPECT_EQ(textOf("MainPanel/coins"), std::to_string(c.coinsAfter));
    }
}

// 600 and 599 lie on either side of the price, so having exactly enough must count as enough.
INSTANTIATE_TEST_SUITE_P(Coins, SkinBuyTest,
                         testing::Values(BuyCase{"ExactlyThePrice", 600, true, 0}, BuyCase{"More", 1000, true, 400},
                                         BuyCase{"OneShort", 599, false, 599}),
                         [](const auto& info) { return std::string(info.param.name); });

// A change touches three saved values: the old skin goes from 2 to 1, the new one from 1 to 2, and
// the current number follows. Checking them on disk shows that none is left behind.
TEST_F(SkinShopPanelTest, PuttingOnASkinTakesOffTheOneInUse) {
    Prefs::setInt("OskarinItemSkin2", 1);
    open(0);
    ASSERT_TRUE(tap("SkinShopPanel/" + entry(2, "UseBtn")));
    EXPECT_EQ(stored("OskarinItemSkin0"), 1);
    EXPECT_EQ(stored("OskarinItemSkin2"), 2);
    EXPECT_EQ(stored("CurrentOskarinSkinNum"), 2);
    EXPECT_EQ(display(0), "use ");
    EXPECT_EQ(display(2), "in-use ");
}

TEST_F(SkinShopPanelTest, NothingIsPaidTwiceNorWornUnpaidNorFoundOutOfRange) {
    Prefs::setInt("OskarinItemSkin3", 1);
    // Enough coins for any skin here, so the refusals below cannot come from the balance.
    open(10000);
    // The methods are called directly because the entries do not offer these actions. 9 and -1 try
    // the range on both sides.
    auto* shop = UIManagerK::Instance().GetPanel<SkinShopPanel>();
    shop->Buy(3);  // owned already
    shop->Buy(0);  // in use
    shop->Use(5);  // not owned
    shop->Buy(9);
    shop->Use(-1);
    EXPECT_EQ(BrawnManager::Instance().Coins(), 10000);
    EXPECT_EQ(Prefs::getInt("OskarinItemSkin3"), 1);
    EXPECT_EQ(Prefs::getInt("OskarinItemSkin0"), 2);
    EXPECT_EQ(Prefs::getInt("OskarinItemSkin5"), 0);
    EXPECT_EQ(Prefs::getInt("CurrentOskarinSkinNum"), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "skin 5 is not owned"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "SkinShopPanel: no skin 9"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "SkinShopPanel: no skin -1"));
}

// The shop is already open when a test body starts, so keys a test sets afterwards reach it only
// through the store.
class UnlockSkinShopTest : public panel_test::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        UIManagerK::Instance().ShowPanel<UnlockSkinShopPanel>();
        run(0.5);
    }
    // The two buttons are looked at separately, so an entry showing both or neither does not pass
    // for either state.
    bool locked(int i) { return shown("UnlockSkinShopPanel/" + entry(i, "unlockBtn")); }
    bool unlocked(int i) { return shown("UnlockSkinShopPanel/" + entry(i, "unlockedBtn")); }
    // Taps skin i's unlock and then the offer's video button.
    void askForSkin(int i) {
        ASSERT_TRUE(tap("UnlockSkinShopPanel/" + entry(i, "unlockBtn")));
        run(0.5);
        // The offer panel also serves other unlocks; the title confirms that it was opened for a
        // skin before the video is asked for.
        ASSERT_EQ(textOf("UnlockPanel/Title/Text"), "Unlock Skin");
        // Sends the request and stops there. When the answer comes is up to the caller.
        ASSERT_TRUE(tap("UnlockPanel/unLockBtn"));
    }
};

TEST_F(UnlockSkinShopTest, TheFirstOpeningGivesSkinZeroAndOffersTheOthers) {
    EXPECT_EQ(Prefs::getInt("MirelItemSkin0"), 2);
    EXPECT_EQ(Prefs::getInt("CurrentMirelSkinNum"), 0);
    EXPECT_TRUE(unlocked(0));
    EXPECT_FALSE(locked(0));
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(locked(i) && !unlocked(i)) << i;
}

TEST_F(UnlockSkinShopTest, AFailedVideoUnlocksNothingAndTheOfferStays) {
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Fail);
    askForSkin(2);
    run(0.5);
    EXPECT_EQ(callsStartingWith("TestADShowVideo unlockSkin"), 1);
    EXPECT_EQ(callsStartingWith("ADShowAlert Failed to claim skin!"), 1);
    EXPECT_EQ(Prefs::getInt("MirelItemSkin2"), 0);
    EXPECT_TRUE(locked(2));
    // The offer stays open after a failure, so the player can try again.
    EXPECT_NE(panelStates().find("UnlockPanel=shown"), std::string::npos) << panelStates();
}

// Uses a fresh skin for each arrival, from 1 upwards since skin 0 is given, so what one pass
// unlocked cannot count for the next.
TEST_F(UnlockSkinShopTest, TheSkinIsUnlockedExactlyOnceWheneverTheAnswerArrives) {
    int skin = 1;
    for (panel_test::Arrival arrival : panel_test::kArrivals) {
        SCOPED_TRACE(panel_test::nameOf(arrival));
        // A pass that closed the shop leaves it unregistered, and the next one needs it again.
        if (!UIManagerK::Instance().isRegistered("UnlockSkinShopPanel")) {
            UIManagerK::Instance().ShowPanel<UnlockSkinShopPanel>();
            run(0.5);
        }
        // Makes the alert count below one of this pass, not a running total.
        host->clearCalls();
        askForSkin(skin);
        // deliverVideo is given the offer's close button, so the shop behind it is closed here;
        // the answer must then find its skin with both panels gone.
        if (arrival == panel_test::Arrival::AfterThePanelClosed) UIManagerK::Instance().HidePanel<UnlockSkinShopPanel>();
        deliverVideo(arrival, "UnlockPanel/closeBtn");
        const bool never = arrival == panel_test::Arrival::Never;
        EXPECT_EQ(Prefs::getInt("MirelItemSkin" + std::to_string(skin)), never ? 0 : 1);
        EXPECT_EQ(callsStartingWith("ADShowAlert Congratulations on successfully obtaining a new skin!"), never ? 0 : 1);
        EXPECT_EQ(BrawnManager::Instance().Levels(), 1);  // the offer was for the skin, not the levels
        EXPECT_EQ(errors(), "");
        // The entry is read only for arrivals that leave the shop on display; for the others the
        // stored value above is the proof.
        const bool shopOpen = arrival == panel_test::Arrival::Normally || arrival == panel_test::Arrival::Twice;
        if (shopOpen) {
            EXPECT_TRUE(unlocked(skin));
        }
        // Without an answer the offer keeps waiting. It is closed by hand so that the next pass
        // starts without it.
        if (never) {
            EXPECT_NE(panelStates().find("UnlockPanel=shown"), std::string::npos) << panelStates();
            ASSERT_TRUE(tap("UnlockPanel/closeBtn"));
            run(1);
        }
        EXPECT_EQ(panelStates().find("UnlockPanel"), std::string::npos) << panelStates();
        ++skin;
    }
}

TEST_F(UnlockSkinShopTest, AnUnlockedSkinCanBePutOn) {
    // Set after the shop opened, so Use has to look at the store and not at what the panel showed
    // on opening.
    Prefs::setInt("MirelItemSkin3", 1);
    auto* shop = UIManagerK::Instance().GetPanel<UnlockSkinShopPanel>();
    shop->Use(4);  // still locked
    EXPECT_EQ(Prefs::getInt("CurrentMirelSkinNum"), 0);
    shop->Use(3);
    EXPECT_EQ(Prefs::getInt("MirelItemSkin0"), 1);
    EXPECT_EQ(Prefs::getInt("MirelItemSkin3"), 2);
    EXPECT_EQ(Prefs::getInt("CurrentMirelSkinNum"), 3);
    // A skin taken off and one put on show the same button here; only the stored values tell them
    // apart.
    EXPECT_TRUE(unlocked(0) && unlocked(3));
}

class WearTest : public panel_test::PanelTest {};

TEST_F(WearTest, TheStoredWearNumberShowsOneItemOrNone) {
    // Absent and -1 both mean nothing worn. With four items 0 and 3 are the ends of the range, and
    // 4 lies just past it and shows none.
    const std::pair<std::optional<int>, int> cases[] = {{std::nullopt, -1}, {-1, -1}, {0, 0}, {3, 3}, {4, -1}};
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored ? std::to_string(*stored) : "absent");
        // Written before the component's first frame, which is when the choice must take effect.
        if (stored) Prefs::setInt(WearEquip::kCurrentWearKey, *stored);
        else Prefs::deleteKey(WearEquip::kCurrentWearKey);
        engine::GameObject& holder = engine::GameObject::create("Wears");
        auto& equip = holder.addComponent<WearEquip>();
        // The items are added before that frame too; otherwise there would be nothing to switch on
        // or off.
        for (int i = 0; i < 4; ++i) equip.wears.emplace_back(&engine::GameObject::create("wear" + std::to_string(i), &holder));
        frames(1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(equip.wears[i]->activeSelf(), i == expected) << i;
        // The frame after destroy lets the holder go before the next case creates another under
        // the same name.
        engine::destroy(&holder);
        frames(1);
    }
}

TEST_F(WearTest, AWearEntryShowsItsPlainPriceAndStateAndItsButtonsDoNothing) {
    engine::GameObject& card = engine::GameObject::create("wearItem");
    auto& item = card.addComponent<WearItem>();
    // The fields are filled by hand before the first frame, since no asset does it here, and that
    // frame writes the price text. It is the bare number, without the X the paint shop puts in
    // front.
    item.price = 750;
    item.priceText = &engine::GameObject::create("priceText", &card).addComponent<engine::Text>();
    item.buyBtn = &engine::GameObject::create("buyBtn", &card).addComponent<engine::Button>();
    item.UseBtn = &engine::GameObject::create("UseBtn", &card).addComponent<engine::Button>();
    item.UsedBtn = &engine::GameObject::create("UsedBtn", &card).addComponent<engine::Button>();
    frames(1);
    EXPECT_EQ(item.priceText->text(), "750");
    // Fires the clicks without going through input. The empty panel list then shows that neither
    // button opened anything.
    item.buyBtn->onClick.emit();
    item.UseBtn->onClick.emit();
    EXPECT_EQ(panelStates(), "");
    // 2 is the in-use state, as for skins: the buy button goes and the in-use mark comes.
    item.UpdateState(2);
    EXPECT_FALSE(item.buyBtn->gameObject().activeSelf());
    EXPECT_TRUE(item.UsedBtn->gameObject().activeSelf());
    item.UpdateState(7);  // recorded, the display stays
    EXPECT_EQ(item.state, 7);
    EXPECT_TRUE(item.UsedBtn->gameObject().activeSelf());
}

}  // namespace
