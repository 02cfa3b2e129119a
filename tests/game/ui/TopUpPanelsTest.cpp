// The coin and stamina offers: a watched video grants once and closes the
// offer, a failed one only says so; and whenever, however often and
// wherever the host's answer arrives, the grant happens exactly once and
// nothing touches a panel that is gone.
#include <gtest/gtest.h>

#include <functional>

#include "PanelFixture.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/ui/WidgetPath.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/host/ScriptedAnswers.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/BrawnPanel.h"
#include "game/ui/GetCoinsPanel.h"
#include "game/ui/MainPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

// One row of the table the parameterised tests run on. The calls are prefixes to count in the
// host's record, and grant is the exact gain one watched video must bring.
struct Offer {
    // Serves as the root of widget paths, the name in panelStates, the argument of HidePanel and
    // the suffix of the test names, so it has to match the panel's own name.
    const char* panel;
    const char* video;  // the host call
    // ShowPanel takes the panel type as a template argument, so the table holds a callable instead
    // of a value.
    std::function<void()> show;
    std::function<int()> balance;
    int grant;
    const char* granted;  // the English alerts
    const char* failed;
};

const Offer kOffers[] = {
    {"GetCoinsPanel", "TestADShowVideo Coins", [] { UIManagerK::Instance().ShowPanel<GetCoinsPanel>(); },
     [] { return BrawnManager::Instance().Coins(); }, 2000, "ADShowAlert Congratulations on successfully get 2000 coins!",
     "ADShowAlert Failed to collect coins!"},
    {"BrawnPanel", "TestADShowVideo Brawns", [] { UIManagerK::Instance().ShowPanel<BrawnPanel>(); },
     [] { return BrawnManager::Instance().Brawns(); }, 10, "ADShowAlert Congratulations on successfully get 10 brawns!",
     "ADShowAlert Failed to collect brawns!"},
};

// GoogleTest finds this by argument lookup and prints the panel's name for a parameter, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Offer& o, std::ostream* os) { *os << o.panel; }

class TopUpPanelsTest : public panel_test::PanelTest, public testing::WithParamInterface<Offer> {
protected:
    // The balances are set before the offer opens, and before is read last, so gained() counts
    // only what happens after the set-up.
    void SetUp() override {
        PanelTest::SetUp();
        BrawnManager::Instance().Coins(100);
        BrawnManager::Instance().Brawns(8);
        GetParam().show();
        run(0.5);
        before = GetParam().balance();
    }
    std::string path(const char* widget) const { return std::string(GetParam().panel) + "/" + widget; }
    int gained() const { return GetParam().balance() - before; }
    // Balance that gained() measures from. A test that takes several grants has to read it again
    // before each one.
    int before = 0;
};

TEST_P(TopUpPanelsTest, AWatchedVideoGrantsOnceClosesTheOfferAndSaysSo) {
    const Offer& o = GetParam();
    EXPECT_EQ(callsStartingWith("ADShowNative 101"), 1);  // opening it
    // The answer is scripted before the tap, because the tap is what makes the panel ask for the
    // video.
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    ASSERT_TRUE(tap(path("freeBtn")));
    frames(1);
    EXPECT_EQ(callsStartingWith(o.video), 1);
    EXPECT_EQ(gained(), o.grant);
    EXPECT_EQ(callsStartingWith(o.granted), 1);
    EXPECT_EQ(callsStartingWith("ADShowNative 106"), 1);  // closing it
    run(1);
    // Looks for the offer alone and not for an empty list, because a coin grant leaves a hidden
    // main panel behind.
    EXPECT_EQ(panelStates().find(o.panel), std::string::npos) << panelStates();
    EXPECT_EQ(errors(), "");
}

TEST_P(TopUpPanelsTest, AFailedVideoGrantsNothingAndTheOfferStaysForAnotherTry) {
    const Offer& o = GetParam();
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Fail);
    ASSERT_TRUE(tap(path("freeBtn")));
    frames(1);
    EXPECT_EQ(gained(), 0);
    EXPECT_EQ(callsStartingWith(o.failed), 1);
    EXPECT_EQ(panelStates(), std::string(o.panel) + "=shown");  // and no main panel made to refresh
    // The panel is the same one, not reopened, so this also shows that a failure leaves the button
    // usable.
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    ASSERT_TRUE(tap(path("freeBtn")));
    frames(1);
    EXPECT_EQ(gained(), o.grant);
}

// The in-level panels hold the game at time scale 0.01 and open the stamina
// offer from there: its button must be there at once, not grow in on game time.
TEST_P(TopUpPanelsTest, TheOfferCanBeTakenWhileALevelIsSlowedDown) {
    const Offer& o = GetParam();
    // Closes the offer that the set-up opened at normal speed, and lets that finish before time is
    // slowed, so that show() opens it afresh under the slow scale.
    UIManagerK::Instance().HidePanel(o.panel);
    run(1);
    engine::Time::setTimeScale(0.01f);
    o.show();
    // Half a second at scale 0.01 is only 5 ms of game time. A button growing in on game time
    // would still be near its first size and miss the range of 0.8 to 1.2 checked below.
    run(0.5);
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    EXPECT_NEAR(engine::findWidget(path("freeBtn"))->transform().localScale().x, 1, 0.2);
    ASSERT_TRUE(tap(path("freeBtn")));
    frames(1);
    EXPECT_EQ(gained(), o.grant);
}

TEST_P(TopUpPanelsTest, DecliningClosesTheOfferWithoutAsking) {
    ASSERT_TRUE(tap(path("noBtn")));
    run(1);
    EXPECT_EQ(panelStates(), "");
    // The prefix leaves out the kind of video, so a request for either one would be counted.
    EXPECT_EQ(callsStartingWith("TestADShowVideo"), 0);
    EXPECT_EQ(gained(), 0);
}

TEST_P(TopUpPanelsTest, TheGrantHappensExactlyOnceWheneverTheAnswerArrives) {
    const Offer& o = GetParam();
    for (panel_test::Arrival arrival : panel_test::kArrivals) {
        SCOPED_TRACE(panel_test::nameOf(arrival));
        // The first pass uses the offer opened by the set-up. Later passes find it closed by the
        // one before and open it again.
        if (panelStates().find(o.panel) == std::string::npos) {
            o.show();
            run(0.5);
        }
        // The balance carries over between passes: coins go from 100 to 2100 on the first grant,
        // and the next gain is counted from there. The log and the host's calls are cleared per
        // pass for the same reason.
        before = o.balance();
        log.clear();
        ASSERT_TRUE(tap(path("freeBtn")));  // the host has not answered yet
        deliverVideo(arrival, path("noBtn"));
        const bool never = arrival == panel_test::Arrival::Never;
        EXPECT_EQ(gained(), never ? 0 : o.grant);
        EXPECT_EQ(callsStartingWith(o.granted), never ? 0 : 1);
        EXPECT_EQ(errors(), "");
        // Without an answer the offer must still be open. Declining it here lets the check below,
        // that it is gone, hold for every arrival.
        if (never) {
            EXPECT_NE(panelStates().find(std::string(o.panel) + "=shown"), std::string::npos) << panelStates();
            ASSERT_TRUE(tap(path("noBtn")));
            run(1);
        }
        EXPECT_EQ(panelStates().find(o.panel), std::string::npos) << panelStates();
        host->clearCalls();
    }
}

// GoogleTest allows only letters, digits and underscores in these names, and they must be unique,
// so each row needs its own plain panel name.
INSTANTIATE_TEST_SUITE_P(Offers, TopUpPanelsTest, testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.panel); });

}  // namespace

namespace {

// Kept apart from the parameterised fixture because that one opens an offer in its set-up, while
// these tests choose the balance and the panels themselves.
class TopUpMainPanelTest : public panel_test::PanelTest {};

TEST_F(TopUpMainPanelTest, ACoinVideoWithTheMainPanelClosedLeavesItHiddenShowingTheNewBalance) {
    BrawnManager::Instance().Coins(150);
    UIManagerK::Instance().ShowPanel<GetCoinsPanel>();
    run(0.5);
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    ASSERT_TRUE(tap("GetCoinsPanel/freeBtn"));
    run(1);
    // The test never shows the main panel. It exists here only because of the grant, and must stay
    // hidden with 150 + 2000 on it.
    EXPECT_EQ(panelStates(), "MainPanel=hidden");
    EXPECT_EQ(textOf("MainPanel/coins"), "2150");
}

TEST_F(TopUpMainPanelTest, AStaminaVideoGoesPastTheCapAndTheMainPanelShowsItWithoutCountdown) {
    engine::Prefs::setInt(MainPanel::firstValueName, 1);  // not the first run
    BrawnManager::Instance().Brawns(8);
    // 8 is below the cap of 10, so a refill is pending and the countdown has something to show.
    BrawnManager::Instance().restartRefillClock();
    UIManagerK::Instance().ShowPanel<MainPanel>();
    run(0.5);
    // Without this the last check on the countdown would also pass if it had never appeared.
    ASSERT_TRUE(shown("MainPanel/brawnsTime"));
    ASSERT_TRUE(tap("MainPanel/brawnBtn"));
    run(0.5);
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    ASSERT_TRUE(tap("BrawnPanel/freeBtn"));
    run(1);
    // 8 + 10 = 18: the grant is not cut to the cap of 10, and at 18 no refill is due.
    EXPECT_EQ(BrawnManager::Instance().Brawns(), 18);
    EXPECT_EQ(textOf("MainPanel/brawns"), "18/10");
    EXPECT_FALSE(shown("MainPanel/brawnsTime"));
    EXPECT_EQ(panelStates(), "MainPanel=shown");
}

}  // namespace
