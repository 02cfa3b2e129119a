// The gun shop from its real asset: gun 0 owned on a fresh install in both
// languages, the gun picked by its button, the attribute bars filling a
// hundredth a step, and guns bought for coins (enough, not, already owned).
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/localization/LanguageManager.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/GunShopPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;
using engine::Prefs;

namespace {

// Opens the shop with a chosen coin balance, picks guns through their buttons or through GetGun,
// and reads the result from the widgets, the preferences and the store's file. Picking a gun
// changes the picture, the name, the price and the buy button at once, while the attribute bars
// fill over the following frames. Tests of the bars therefore write a gun's attribute first, pick
// the gun next and only then let time run.
class GunShopPanelTest : public panel_test::PanelTest {
protected:
    // The balance is set before the panel is shown, so the shop opens with these coins.
    GunShopPanel& open(int coins) {
        BrawnManager::Instance().Coins(coins);
        GunShopPanel* shop = UIManagerK::Instance().ShowPanel<GunShopPanel>();
        run(0.5);
        return *shop;
    }
    // The one gun picture shown, -1 for none or several.
    int shownGun() {
        int gun = -1;
        for (int i = 0; i < 4; ++i)
            if (shown("GunShopPanel/gunsItems" + std::to_string(i))) {
                // A second visible picture makes the answer -1 at once: with pictures 1 and 3
                // showing, gun is 1 when the loop reaches 3.
                if (gun >= 0) return -1;
                gun = i;
            }
        return gun;
    }
};

TEST_F(GunShopPanelTest, AFreshInstallOwnsTheFirstGunInEitherLanguage) {
    const struct {
        Language language;
        const char *name, *price, *secondPrice;
    } cases[] = {{Language::English, "Pistol", "Owned", "1500 Coins"}, {Language::Chinese, "手枪", "已拥有", "1500 金币"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LanguageManager::setLanguage(c.language);
        open(0);
        EXPECT_EQ(shownGun(), 0);
        EXPECT_EQ(textOf("GunShopPanel/GunName"), c.name);
        EXPECT_EQ(textOf("GunShopPanel/GunPrice"), c.price);
        EXPECT_FALSE(shown("GunShopPanel/buyBtn"));
        // Ownership of the first gun is stored as a preference by the time the shop is open, not
        // merely drawn as "Owned".
        EXPECT_EQ(Prefs::getInt("BrindleGun0"), 1);
        ASSERT_TRUE(tap("GunShopPanel/GetGun1"));
        EXPECT_EQ(shownGun(), 1);
        EXPECT_EQ(textOf("GunShopPanel/GunPrice"), c.secondPrice);
        // The button is there with 0 coins: it depends on whether the gun is owned, not on whether
        // it can be paid for.
        EXPECT_TRUE(shown("GunShopPanel/buyBtn"));
        UIManagerK::Instance().HidePanel<GunShopPanel>();
        run(1.5);
    }
}

TEST_F(GunShopPanelTest, EachShowStartsOnTheFirstGun) {
    GunShopPanel& shop = open(0);
    ASSERT_TRUE(tap("GunShopPanel/GetGun3"));
    EXPECT_EQ(shop.selectGunId, 3);
    // Called on a panel that is already open with gun 3 picked, so both the selection and the
    // picture have to go back to gun 0.
    shop.ShowPanel();
    EXPECT_EQ(shop.selectGunId, 0);
    EXPECT_EQ(shownGun(), 0);
}

TEST_F(GunShopPanelTest, ABarFillsAHundredthAStepAndStopsAtTheFirstStepAtOrAboveItsValue) {
    GunShopPanel& shop = open(0);
    GunsItem& gun = *shop.gunsItems[1];
    // 0.555 lies between two steps: the bar passes 0.55, which is still below it, and stops at
    // 0.56. An amount of 1.7 cannot be reached, so the fill ends at a full bar.
    const struct {
        float amount, filled;
    } cases[] = {{0, 0}, {0.555f, 0.56f}, {1, 1}, {1.7f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        gun.Damage = c.amount;
        shop.GetGun(1);
        run(3);
        EXPECT_FLOAT_EQ(shop.damageBar->fillAmount(), c.filled);
    }
    // A full bar takes 100 steps, one a frame here (a frame is longer than a step).
    gun.Damage = 1;
    // The last case left this bar full, so picking the same gun again must empty it first;
    // otherwise the check after 99 frames would find it at 1.
    shop.GetGun(1);
    frames(99);
    // After 99 steps the bar stands near 0.99. The two bounds leave room for float rounding and
    // still tell step 99 from steps 98 and 100.
    EXPECT_LT(shop.damageBar->fillAmount(), 1);
    EXPECT_GT(shop.damageBar->fillAmount(), 0.98f);
    frames(1);
    EXPECT_FLOAT_EQ(shop.damageBar->fillAmount(), 1);
}

TEST_F(GunShopPanelTest, PickingAnotherGunWhileTheBarsFillStartsThemOver) {
    GunShopPanel& shop = open(0);
    shop.gunsItems[1]->Accuracy = 1;
    shop.gunsItems[2]->Accuracy = 0.2f;
    ASSERT_TRUE(tap("GunShopPanel/GetGun1"));
    // Thirty steps bring the bar to about 0.3, already past the second gun's 0.2. Carrying on from
    // there could not end at 0.2; only a restart from empty does.
    frames(30);
    ASSERT_TRUE(tap("GunShopPanel/GetGun2"));
    run(3);
    EXPECT_FLOAT_EQ(shop.accuracyBar->fillAmount(), 0.2f);
}

// One attempt to buy gun 1, priced at 1500. Here bought means that this attempt goes through, so
// it is false for a gun that was owned already.
struct BuyCase {
    const char* name;
    int coins;
    bool owned;  // before
    bool bought;
    int coinsAfter;
};

class GunBuyTest : public GunShopPanelTest, public testing::WithParamInterface<BuyCase> {};

TEST_P(GunBuyTest, BuyingTheSecondGun) {
    const BuyCase c = GetParam();
    // Written before the shop opens, so that the panel finds the gun owned when it is first shown.
    if (c.owned) Prefs::setInt("BrindleGun1", 1);
    GunShopPanel& shop = open(c.coins);
    ASSERT_TRUE(tap("GunShopPanel/GetGun1"));
    // Calling BuyGun directly gets past the hidden button and shows that the method itself
    // declines an owned gun: the 5000 coins stay.
    if (c.owned) shop.BuyGun(1);  // its button is hidden
    else ASSERT_TRUE(tap("GunShopPanel/buyBtn"));
    EXPECT_EQ(BrawnManager::Instance().Coins(), c.coinsAfter);
    EXPECT_EQ(textOf("GunShopPanel/coins"), std::to_string(c.coinsAfter));
    const bool ownedAfter = c.owned || c.bought;
    EXPECT_EQ(textOf("GunShopPanel/GunPrice"), ownedAfter ? "Owned" : "1500 Coins");
    EXPECT_EQ(shown("GunShopPanel/buyBtn"), !ownedAfter);
    // The offer of coins appears only when the gun is still not owned afterwards, which here is
    // the case one coin short; an owned gun brings up neither panel.
    EXPECT_EQ(panelStates().find("GetCoinsPanel=shown") != std::string::npos, !ownedAfter) << panelStates();
    EXPECT_EQ(panelStates().find("MsgPanel=shown") != std::string::npos, c.bought) << panelStates();
    if (c.bought) {
        EXPECT_EQ(textOf("MsgPanel/message"), "Buy item successful!");
        // The main panel shows the balance too, so a purchase has to update its text as well as
        // the shop's.
        EXPECT_EQ(textOf("MainPanel/coins"), std::to_string(c.coinsAfter));
    }
    // The gun and its price are on disk together.
    engine::KeyValueStore disk(engine::KeyValueStore::current().file());
    EXPECT_EQ(disk.getInt("BrindleGun1"), ownedAfter ? 1 : 0);
    EXPECT_EQ(disk.getInt("TestCoins"), c.coinsAfter);
}

INSTANTIATE_TEST_SUITE_P(Coins, GunBuyTest,
                         testing::Values(BuyCase{"ExactlyThePrice", 1500, false, true, 0},
                                         BuyCase{"OneShort", 1499, false, false, 1499},
                                         BuyCase{"AlreadyOwned", 5000, true, false, 5000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunShopPanelTest, AGunNobodyListsIsAnErrorAndChangesNothing) {
    // With 100000 coins the price cannot be the reason for refusing. The ids lie on both sides of
    // the list: 7 is above the last gun, -2 below the first.
    GunShopPanel& shop = open(100000);
    shop.BuyGun(7);
    shop.GetGun(-2);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "GunShopPanel: no gun 7"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "GunShopPanel: no gun -2"));
    EXPECT_EQ(BrawnManager::Instance().Coins(), 100000);
    EXPECT_EQ(Prefs::getInt("BrindleGun7"), 0);
}

}  // namespace
