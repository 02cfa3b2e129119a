// The prize wheel: what a spin costs, that it always stops on the prize it
// pays, the seven prizes equally likely and the eighth never, the five-spin
// video run paced by the player taking each prize, and that no spin paid
// for (by coins or a video) is lost however the panel or the answer goes.
#include <gtest/gtest.h>

#include <cmath>

#include "RewardsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/WidgetPath.h"
#include "game/host/ScriptedAnswers.h"
#include "game/progress/BrawnManager.h"
#include "game/rewards/TurnPanel.h"
#include "game/ui/TipsPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

// The extra half second lets the prize reach the tips panel after the wheel has stopped.
constexpr double kSpinAndSettle = TurnPanel::kSpinSeconds + 0.5;

class TurnPanelTest : public rewards_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // Replaces the zero stamina set by the base fixture, so it has to follow that call.
        BrawnManager::Instance().Brawns(5);
        open();
    }
    void open() { RewardsTest::open("TurnPanel"); }
    TurnPanel& wheel() { return *UIManagerK::Instance().GetPanel<TurnPanel>(); }
    engine::Transform& table() { return engine::findWidget("TurnPanel/turnTable")->transform(); }
    float angle() {
        const float z = std::fmod(table().localEulerAngles().z, 360.0f);
        // fmod keeps the sign of its argument, so -90 becomes 270 and the result lies in 0 to 360,
        // comparable with a rest angle.
        return z < 0 ? z + 360 : z;
    }
};

TEST_F(TurnPanelTest, ASpinCostsItsPriceAndWithoutItTheCoinOfferOpensInstead) {
    struct Case {
        int coins;
        bool spins;
    };
    // Exactly the price leaves 0 coins, one coin short leaves 499 untouched, and 1200 leaves 700.
    for (const Case c : {Case{500, true}, Case{499, false}, Case{1200, true}}) {
        SCOPED_TRACE(c.coins);
        BrawnManager::Instance().Coins(c.coins);
        log.clear();
        ASSERT_TRUE(tap("TurnPanel/coinDrawBtn"));
        // Read before any time runs: the price is taken at the tap, not when the wheel stops.
        EXPECT_EQ(BrawnManager::Instance().Coins(), c.spins ? c.coins - 500 : c.coins);
        EXPECT_EQ(panelStates().find("GetCoinsPanel=shown") != std::string::npos, !c.spins) << panelStates();
        run(kSpinAndSettle);
        EXPECT_EQ(prizesGranted(), c.spins ? 1 : 0);
        // Either panel must be gone before the next case taps the wheel again. Coins won here
        // don't matter, since each case sets its own balance.
        if (c.spins) EXPECT_TRUE(takePrize());
        else UIManagerK::Instance().HidePanel("GetCoinsPanel");
        run(1);
    }
    EXPECT_EQ(textOf("TurnPanel/price"), "X500");
    EXPECT_EQ(errors(), "");
}

TEST_F(TurnPanelTest, TheWheelStopsOnThePrizeItPaysWhateverItsStartAngle) {
    // Includes a start just short of a full turn and a negative one, where an error in wrapping
    // the angle would show.
    for (const float start : {0.0f, 17.0f, 180.0f, 359.5f, -90.0f, 45.0f}) {
        SCOPED_TRACE(start);
        table().setLocalEulerAngles({0, 0, start});
        BrawnManager::Instance().Coins(500);
        // Leaves out the 500 coins about to be spent, so the later difference is the prize alone.
        // With 5 stamina the wallet is 505 and before is 5; after the spin it holds 5 plus the
        // prize count.
        const int before = wallet() - 500;
        ASSERT_TRUE(tap("TurnPanel/coinDrawBtn"));
        EXPECT_FALSE(engine::findWidget("TurnPanel/closeBtn")->getComponent<engine::Button>()->interactable);
        run(kSpinAndSettle);
        const std::int32_t k = wheel().dwId;
        ASSERT_TRUE(k >= 1 && k <= 7) << k;
        const float off = std::fabs(angle() - TurnPanel::restAngle(k));
        // Takes the shorter way round the circle: 359.98 against a rest angle of 0 is off by 0.02,
        // not 359.98.
        EXPECT_LT(std::fmin(off, 360 - off), 0.05f) << "stopped at " << angle() << " for prize " << k;
        EXPECT_EQ(wallet() - before, TurnPanel::prizeAt(k).count);
        EXPECT_TRUE(log.contains("奖牌ID:" + std::to_string(k)));
        EXPECT_TRUE(takePrize());
        EXPECT_TRUE(engine::findWidget("TurnPanel/closeBtn")->getComponent<engine::Button>()->interactable);
    }
}

TEST_F(TurnPanelTest, SevenPrizesComeUpEquallyOftenAndTheEighthNever) {
    constexpr int kDraws = 70000;
    // Prizes are numbered from 1, so slot 0 stays unused and the index equals the prize number.
    int counts[TurnPanel::kSectors + 1] = {};
    for (int i = 0; i < kDraws; ++i) {
        const std::int32_t k = TurnPanel::drawPrize();
        // Lets 8 through on purpose, so that the zero count checked after the loop means
        // something.
        ASSERT_TRUE(k >= 1 && k <= TurnPanel::kSectors) << k;
        ++counts[k];
    }
    EXPECT_EQ(counts[8], 0);
    // Six degrees of freedom: above 22.46 happens once in a thousand fair runs.
    EXPECT_LT(rewards_test::chiSquare(counts + 1, 7, kDraws / 7.0), 22.46);
}

TEST_F(TurnPanelTest, AVideoGivesFiveSpinsEachStartingOnlyOnceThePreviousPrizeIsTaken) {
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    ASSERT_TRUE(tap("TurnPanel/adDrawBtn"));
    EXPECT_EQ(callsStartingWith("TestADShowVideo Draws"), 1);
    for (int spin = 1; spin <= TurnPanel::kVideoSpins; ++spin) {
        SCOPED_TRACE(spin);
        run(kSpinAndSettle);
        EXPECT_EQ(prizesGranted(), spin);  // granted before the tips panel shows it
        ASSERT_TRUE(prizeShown());
        run(3);
        EXPECT_EQ(prizesGranted(), spin);  // nothing turns while the prize waits
        // The end of the run is logged only after the fifth prize is taken, so it must still be
        // absent here, even on the last spin.
        EXPECT_EQ(logged("结束抽奖"), 0);
        ASSERT_TRUE(takePrize());
    }
    EXPECT_EQ(logged("结束抽奖"), 1);
    // Waits one more full spin to show that no sixth follows.
    run(kSpinAndSettle);
    EXPECT_EQ(prizesGranted(), 5);

    // A coin spin afterwards is a single spin again.
    BrawnManager::Instance().Coins(500);
    ASSERT_TRUE(tap("TurnPanel/coinDrawBtn"));
    run(kSpinAndSettle);
    ASSERT_TRUE(takePrize());
    run(kSpinAndSettle);
    EXPECT_EQ(prizesGranted(), 6);
    EXPECT_FALSE(wheel().Drawflag);
    EXPECT_FALSE(wheel().isFiveDraw);
    EXPECT_EQ(errors(), "");
}

TEST_F(TurnPanelTest, AFailedVideoSpinsNothing) {
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Fail);
    ASSERT_TRUE(tap("TurnPanel/adDrawBtn"));
    run(kSpinAndSettle);
    // The alert may come in either language; the sum demands exactly one in total.
    EXPECT_EQ(callsStartingWith("ADShowAlert Lottery failed!") + callsStartingWith("ADShowAlert 抽奖失败!"), 1);
    EXPECT_EQ(prizesGranted(), 0);
    EXPECT_FALSE(prizeShown());
}

TEST_F(TurnPanelTest, AWatchedVideoGivesExactlyFivePrizesWheneverTheAnswerArrives) {
    for (panel_test::Arrival arrival : panel_test::kArrivals) {
        SCOPED_TRACE(panel_test::nameOf(arrival));
        // An earlier arrival may have left the wheel closed, while others leave it open.
        if (panelStates().find("TurnPanel=shown") == std::string::npos) open();
        log.clear();
        const int before = wallet();
        ASSERT_TRUE(tap("TurnPanel/adDrawBtn"));  // the host has not answered yet
        deliverVideo(arrival, "TurnPanel/closeBtn");
        // Ten rounds leave room for surplus spins to show up in the count, yet bound the loop. It
        // ends at the first round with no prize on show.
        for (int guard = 0; guard < 10; ++guard) {
            run(kSpinAndSettle);
            if (!takePrize()) break;
        }
        const int expected = arrival == panel_test::Arrival::Never ? 0 : 5;
        EXPECT_EQ(prizesGranted(), expected);
        // Only a lower bound, as a prize can be worth more than one: five prizes add at least 5.
        EXPECT_GE(wallet() - before, expected);
        EXPECT_EQ(errors(), "");
        host->clearCalls();
    }
}

TEST_F(TurnPanelTest, ClosingTheWheelMidRunPaysTheSpinTurningAndTheSpinsNotStarted) {
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    ASSERT_TRUE(tap("TurnPanel/adDrawBtn"));
    run(kSpinAndSettle);
    ASSERT_TRUE(takePrize());
    run(1);  // the second spin is turning
    ASSERT_EQ(prizesGranted(), 1);
    UIManagerK::Instance().HidePanel<TurnPanel>();
    run(kSpinAndSettle);
    // One prize taken, one spin turning and three not started make five.
    EXPECT_EQ(prizesGranted(), 5);
    EXPECT_FALSE(prizeShown());
    EXPECT_EQ(panelStates().find("TurnPanel"), std::string::npos) << panelStates();
    EXPECT_EQ(errors(), "");
}

TEST_F(TurnPanelTest, SpinsPaidForWhenTheGameStoppedArePaidOnTheNextOpeningOnce) {
    struct Case {
        const char* button;
        int prizesBeforeTheStop;
        int owed;
    };
    // The coin spin is stopped while turning, so 1 is owed. The video run has 2 of its 5 prizes
    // taken and the third turning, so 3 are owed.
    for (const Case c : {Case{"coinDrawBtn", 0, 1}, Case{"adDrawBtn", 2, 3}}) {
        SCOPED_TRACE(c.button);
        BrawnManager::Instance().Coins(500);
        ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
        ASSERT_TRUE(tap(std::string("TurnPanel/") + c.button));
        for (int taken = 0; taken < c.prizesBeforeTheStop; ++taken) {
            run(kSpinAndSettle);
            ASSERT_TRUE(takePrize());
        }
        run(1);  // a spin is turning
        // Taken after the spin was paid for, so a rise after the restart can only come from prizes
        // paid out.
        const int before = wallet();
        restart();
        // Drops earlier prize lines, so the counts below cover only what the openings pay.
        log.clear();
        open();
        EXPECT_EQ(prizesGranted(), c.owed);
        EXPECT_GT(wallet(), before);
        UIManagerK::Instance().HidePanel<TurnPanel>();
        run(1.5);
        open();
        // The log isn't cleared between the two openings, so an unchanged total means the second
        // one paid nothing.
        EXPECT_EQ(prizesGranted(), c.owed);
        EXPECT_EQ(errors(), "");
    }
}

}  // namespace
