// The one-time gift pack: one watched video, 10 stamina and 2000 coins,
// once per installation, however the answer arrives.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/host/ScriptedAnswers.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/PackPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

// The starting amounts of 100 coins and 3 stamina make the gift easy to read off: 2100 and 13
// after one pack, 4100 and 23 if it were given twice.
class PackPanelTest : public panel_test::PanelTest {
protected:
    // The base set-up comes first because it prepares the host and the scenes; the amounts are
    // then in place before the panel opens.
    void SetUp() override {
        PanelTest::SetUp();
        BrawnManager::Instance().Coins(100);
        BrawnManager::Instance().Brawns(3);
        open();
    }
    void open() {
        UIManagerK::Instance().ShowPanel<PackPanel>();
        run(0.5);
    }
    int coins() { return BrawnManager::Instance().Coins(); }
    int brawns() { return BrawnManager::Instance().Brawns(); }
};

TEST_F(PackPanelTest, AWatchedVideoGivesThePackOnceAndTheButtonGoesForGood) {
    ASSERT_TRUE(shown("PackPanel/getPackBtn"));
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    ASSERT_TRUE(tap("PackPanel/getPackBtn"));
    frames(1);
    EXPECT_EQ(callsStartingWith("TestADShowVideo GetPackItem"), 1);
    EXPECT_EQ(coins(), 2100);
    EXPECT_EQ(brawns(), 13);
    EXPECT_FALSE(shown("PackPanel/getPackBtn"));
    EXPECT_EQ(textOf("MainPanel/coins"), "2100");
    // The gift may lift stamina above the cap of 10, unlike the timed refill, which stops there.
    EXPECT_EQ(textOf("MainPanel/brawns"), "13/10");
    // A second store built from the same file sees just what has been written to it. The gift must
    // therefore be on disk already, ahead of the explicit save further down.
    const engine::KeyValueStore onDisk(engine::KeyValueStore::current().file());
    EXPECT_EQ(onDisk.getInt("VarnholtPackGetState"), 1);
    EXPECT_EQ(onDisk.getInt(BrawnManager::CoinsPPName), 2100);
    EXPECT_EQ(onDisk.getInt(BrawnManager::BrawnsPPName), 13);

    ASSERT_TRUE(tap("PackPanel/closeBtn"));
    run(1.2);
    engine::Prefs::save();
    startEngine();  // a restart
    // The base version is called on purpose: this fixture's own SetUp would put the coins back to
    // 100 and hide whether 2100 survived the restart.
    PanelTest::SetUp();
    UIManagerK::Instance().ShowPanel<PackPanel>();
    run(0.5);
    EXPECT_TRUE(shown("PackPanel/closeBtn"));
    EXPECT_FALSE(shown("PackPanel/getPackBtn"));
    EXPECT_EQ(BrawnManager::Instance().Coins(), 2100);
}

TEST_F(PackPanelTest, ACancelledVideoSaysSoAndThePackStaysOnOffer) {
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Fail);
    ASSERT_TRUE(tap("PackPanel/getPackBtn"));
    frames(1);
    EXPECT_EQ(callsStartingWith("ADShowAlert Failed to obtain Package!"), 1);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(brawns(), 3);
    EXPECT_TRUE(shown("PackPanel/getPackBtn"));
}

// All arrivals run in one game, so the amounts add up from round to round and only differences are
// compared. Four of the five rounds pay, taking coins from 100 to 8100 and stamina from 3 to 43.
TEST_F(PackPanelTest, ThePackIsGivenExactlyOnceWheneverTheAnswerArrives) {
    for (panel_test::Arrival arrival : panel_test::kArrivals) {
        SCOPED_TRACE(panel_test::nameOf(arrival));
        engine::Prefs::deleteKey("VarnholtPackGetState");  // a fresh installation each time
        // Some rounds end with the panel gone, and the clean-up at the end of the loop closes it
        // too; a panel still registered is used as it is.
        if (!UIManagerK::Instance().isRegistered("PackPanel")) open();
        const int coinsBefore = coins(), brawnsBefore = brawns();
        ASSERT_TRUE(tap("PackPanel/getPackBtn"));
        deliverVideo(arrival, "PackPanel/closeBtn");
        const bool never = arrival == panel_test::Arrival::Never;
        EXPECT_EQ(coins() - coinsBefore, never ? 0 : 2000);
        EXPECT_EQ(brawns() - brawnsBefore, never ? 0 : 10);
        EXPECT_EQ(engine::Prefs::getInt("VarnholtPackGetState"), never ? 0 : 1);
        EXPECT_EQ(errors(), "");
        if (UIManagerK::Instance().isRegistered("PackPanel")) {
            // If the panel outlived the answer, its button must agree with the saved state: still
            // offered after no answer, gone after a payment.
            EXPECT_EQ(shown("PackPanel/getPackBtn"), never);
            ASSERT_TRUE(tap("PackPanel/closeBtn"));
            run(1.2);
        }
    }
}

}  // namespace
