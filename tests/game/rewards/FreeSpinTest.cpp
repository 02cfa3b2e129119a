// The free spin: the first spin at once, later ones on the timer; each
// press gives one spin and one claim paid into the wallet, and the wait
// runs on across restarts.
#include <gtest/gtest.h>

#include "../ui/PanelFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "game/progress/BrawnManager.h"
#include "game/rewards/PunchingSpin.h"
#include "game/rewards/RewardedSpin.h"
#include "game/rewards/RotatingSpin.h"
#include "game/rewards/TimedReward.h"
#include "game/ui/FreeSpinPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

TEST(RotatingSpinSlices, TheWheelsAngleNamesTheSliceStrictlyInsideItsBorders) {
    struct Case {
        int slices;
        float z;
        int slice;
    };
    // An angle exactly on a border belongs to no slice and gives 0: with five slices 100 lies
    // between 72 and 144 and is slice 1, but 72 and 144 themselves give 0. Seven slices are 51
    // degrees wide in whole numbers, so the last border is 7 * 51 = 357.
    const Case cases[] = {{5, 100, 1}, {5, 0, 0}, {5, 72, 0}, {5, 144, 0}, {5, 71.9f, 0}, {5, 359, 4},
                          {5, 288.5f, 4}, {8, 44, 0}, {8, 46, 1}, {8, 200, 4}, {7, 357, 0}};  // 7: borders 0..357
    for (const Case& c : cases)
        EXPECT_EQ(RotatingSpin::SliceAt(RotatingSpin::SliceBorders(c.slices), c.z), c.slice)
            << c.slices << " slices at " << c.z;
    // There is one border more than there are slices, as both 0 and the far end are included.
    EXPECT_EQ(RotatingSpin::SliceBorders(5), (std::vector<int>{0, 72, 144, 216, 288, 360}));
}

TEST(RewardTexts, TheAmountAndUnitFillTheirPlaces) {
    EXPECT_EQ(formatReward("You have been rewarded with {0} {1}. Stay Tuned to get more Free Spin!", "500", "coins"),
              "You have been rewarded with 500 coins. Stay Tuned to get more Free Spin!");
    // Both places marked {1} are filled, while the {1} brought in as a value survives. Replacing
    // one place after the other over the whole text would turn it into x as well.
    EXPECT_EQ(formatReward("{1}{0}{1}", "{1}", "x"), "x{1}x");  // a value is not read as a place
}

class FreeSpinTest : public panel_test::PanelTest {
protected:
    // The base set-up has to come first, since opening the panel needs the running engine. Each
    // test therefore starts with the panel open.
    void SetUp() override {
        PanelTest::SetUp();
        open();
    }
    void open() {
        UIManagerK::Instance().ShowPanel<FreeSpinPanel>();
        run(0.5);
    }
    // Looked up anew on each call, so that after a restart the helpers reach the new wheel and not
    // the one that is gone.
    TimedReward& reward() { return *engine::findWidget("FreeSpinPanel/Wheel", true)->getComponent<TimedReward>(); }
    timedrewards::TimedRewards& timer() { return *reward().timedRewards; }
    // The wallet's coins and stamina together, as what a claim paid.
    int wallet() { return BrawnManager::Instance().Coins() + 1000 * BrawnManager::Instance().Brawns(); }
    int claims = 0;
    // Adds a subscriber to the timer that exists now. Calling it twice on one timer would count
    // each claim double, and after a restart it has to be called again on the new timer.
    void countClaims() {
        timer().onClaim.subscribe([this](const timedrewards::Reward&) { ++claims; });
    }
    // Press, the delay, the spin (at most 4 s) and the wheel settling.
    // A restart of the program, its local clock going on where it was.
    void restart() {
        // Saved before the engine is started again, so that the new one finds on disk what the old
        // one knew.
        engine::Prefs::save();
        const double now = clock().localSeconds();
        startEngine();
        // Calls the base set-up and not the one of this class, so the panel stays closed and a
        // test can move the clock before it calls open().
        PanelTest::SetUp();
        // Moves the new engine's clock by the difference to the time noted above; otherwise a
        // stored end of the wait would be measured against another time.
        clock().jump(now - clock().localSeconds());
    }
    // "HH:MM:SS" of the timer in seconds.
    int timerSeconds() {
        const std::string t = textOf("FreeSpinPanel/timer");
        // Reads fixed positions: "01:59:58" gives 3600 + 3540 + 58 = 7198. It may only be called
        // while a time is shown, because std::stoi throws on "Free Spin".
        return std::stoi(t.substr(0, 2)) * 3600 + std::stoi(t.substr(3, 2)) * 60 + std::stoi(t.substr(6, 2));
    }
    void spinOnce() {
        ASSERT_TRUE(tap("FreeSpinPanel/SpinButton"));
        // 2 s for the delay after the press, 4 s for the longest spin and 1.5 s to settle, so the
        // result and its claim are in when this returns.
        run(2 + 4 + 1.5);
    }
};

TEST_F(FreeSpinTest, TheFirstSpinIsOfferedAtOnceAndPaysWhatTheWheelShows) {
    EXPECT_TRUE(shown("FreeSpinPanel/SpinButton"));
    EXPECT_EQ(textOf("FreeSpinPanel/timer"), "Free Spin");
    EXPECT_EQ(engine::Prefs::getInt("IsFirstSpin"), 1);
    EXPECT_TRUE(reward().isFirstTime);
    EXPECT_FALSE(shown("FreeSpinPanel/RewardPanel"));
    int index = -1;
    // Subscribed before the press, so that the slice the wheel reports can be compared with what
    // the wallet received.
    reward().spin->OnSpinCompleted.subscribe([&](int i) { index = i; });
    const int before = wallet();
    spinOnce();
    ASSERT_GE(index, 0);
    const timedrewards::Reward& prize = *timer().GetReward(index);
    // Uses the same scale as wallet(): a prize of 500 coins raises it by 500, one of 5 stamina by
    // 5000.
    EXPECT_EQ(wallet() - before, prize.unit == "coins" ? prize.reward : 1000 * prize.reward);
    EXPECT_TRUE(shown("FreeSpinPanel/RewardPanel"));
    EXPECT_EQ(textOf("FreeSpinPanel/RewardPanelDescription"),
              "You have been rewarded with " + std::to_string(prize.reward) + " " + prize.unit +
                  ". Stay Tuned to get more Free Spin!");
    EXPECT_FALSE(shown("FreeSpinPanel/SpinButton"));
    // The wait is two hours, or 7200 s, and begins with the claim. Part of spinOnce() runs after
    // that, hence a window of ten seconds instead of an exact value.
    EXPECT_LE(timerSeconds(), 7200);
    EXPECT_GT(timerSeconds(), 7190);
    // Every prize's text fits the result view.
    auto* description = reward().RewardPanelDescription.get();
    // Goes through the whole prize list, not just the prize won, as the longest text may belong to
    // another one.
    for (const timedrewards::Reward& r : timer().rewards) {
        description->setText(formatReward(reward().RewardPanelDescriptionText, std::to_string(r.reward), r.unit));
        EXPECT_LE(description->preferredHeight(), engine::rectTransformOf(description->gameObject())->size().y)
            << description->text();
    }
    // The prize and the claim are on disk together.
    const engine::KeyValueStore onDisk(engine::KeyValueStore::current().file());
    EXPECT_TRUE(onDisk.hasKey("FreeSpinNextClaim"));
    EXPECT_EQ(onDisk.getInt(BrawnManager::CoinsPPName) + 1000 * onDisk.getInt(BrawnManager::BrawnsPPName), wallet());
    EXPECT_EQ(errors(), "");
}

TEST_F(FreeSpinTest, ManyPressesMakeOneSpinAndOneClaim) {
    countClaims();
    // The three presses come with no frame run between them, so the later ones arrive before the
    // first spin has ended.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tap("FreeSpinPanel/SpinButton"));
    run(2 + 4 + 1.5);
    EXPECT_EQ(claims, 1);
}

TEST_F(FreeSpinTest, DisablingAndEnablingDoesNotMakeOneSpinClaimTwice) {
    countClaims();
    // Enabling again must not add a second listener for the end of the spin; if it did, the single
    // spin below would be claimed more than once.
    for (int i = 0; i < 2; ++i) {
        reward().setEnabled(false);
        reward().setEnabled(true);
    }
    spinOnce();
    EXPECT_EQ(claims, 1);
}

TEST_F(FreeSpinTest, TheCountdownRunsOnAcrossARestartAndOffersTheNextSpin) {
    spinOnce();
    const int left = timerSeconds();
    ASSERT_TRUE(tap("FreeSpinPanel/closeBtn"));
    run(1.2);
    restart();
    // The clock moves while the panel is closed, so the time left has to come from the stored end
    // of the wait and not from ticks that were counted.
    clock().jump(3600);  // an hour later
    open();
    EXPECT_FALSE(reward().isFirstTime);
    EXPECT_FALSE(shown("FreeSpinPanel/SpinButton"));
    // Besides the hour, about 2 s went by: 1.2 s for closing and 0.5 s for opening. With 7197 s
    // left before, about 3595 are expected now.
    EXPECT_NEAR(timerSeconds(), left - 3600 - 2, 2);
    const int before = timerSeconds();
    run(10);  // one tick per frame: ten seconds go by as ten seconds
    EXPECT_EQ(before - timerSeconds(), 10);
    // Less than an hour is left by now, so a second hour ends the wait.
    clock().jump(3600);
    frames(2);
    EXPECT_TRUE(shown("FreeSpinPanel/SpinButton"));
    EXPECT_EQ(textOf("FreeSpinPanel/timer"), "Free Spin");
    countClaims();
    spinOnce();
    EXPECT_EQ(claims, 1);
}

TEST_F(FreeSpinTest, OnTheFirstRunTheCountdownRunsAtRealSpeedAfterSeveralSpins) {
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            // Later spins are on offer only after the whole wait of 7200 s, so the clock skips it
            // before the second and the third.
            clock().jump(7200);
            frames(2);
        }
        spinOnce();
    }
    const int before = timerSeconds();
    run(5);
    // If each spin had left a countdown of its own running, three of them would take 15 s off in
    // these 5.
    EXPECT_EQ(before - timerSeconds(), 5);
}

// A store that says "first spin" beside a wait still running.
TEST_F(FreeSpinTest, ASpinTheTimerRefusesPaysNothingAndWaitsForTheTimer) {
    // Claims on the timer directly, which starts the wait while the button of the first spin is
    // still on offer. The wallet and the claim counter are set up after it, so this claim does not
    // count in the checks below.
    ASSERT_TRUE(timer().ClaimReward(0));
    const int before = wallet();
    countClaims();
    spinOnce();
    EXPECT_EQ(claims, 0);
    EXPECT_EQ(wallet(), before);
    EXPECT_FALSE(shown("FreeSpinPanel/RewardPanel"));
    EXPECT_FALSE(shown("FreeSpinPanel/SpinButton"));
    EXPECT_GT(timerSeconds(), 7000);
}

TEST_F(FreeSpinTest, AnInitialisationErrorHidesTheFreeSpin) {
    // Raises the event by hand, with true as its error flag, instead of making the clock fail.
    timer().onInitialize.emit(true, "no clock");
    EXPECT_FALSE(shown("FreeSpinPanel/Wheel"));
}

TEST_F(FreeSpinTest, TheSameSeedStopsTheWheelOnTheSameSlice) {
    auto spinWithSeed = [this](std::uint32_t seed) {
        // Seeded right before the spin, so that no other use of the random numbers comes between
        // the seed and the wheel.
        engine().random().seed(seed);
        int index = -1;
        reward().spin->OnSpinCompleted.subscribe([&index](int i) { index = i; });
        spinOnce();
        return index;
    };
    const int first = spinWithSeed(7);
    // Emptying the store brings the first spin back, so the second run begins from the same state
    // as the first. restart() saves before it starts the engine, so the emptied store is what the
    // new engine loads.
    engine::Prefs::deleteAll();  // a fresh installation
    restart();
    open();
    EXPECT_EQ(spinWithSeed(7), first);
}

TEST_F(FreeSpinTest, AWatchedVideoThroughTheRewardedSpinOffersTheSpinAgain) {
    spinOnce();
    auto& object = engine::GameObject::create("Offer");
    RewardedSpin& hook = object.addComponent<RewardedSpin>();
    // Without a timed reward the hook must only log an error. The log is cleared afterwards so
    // that the last check sees just the errors of the real attempt.
    hook.RewardedVideoCompleted();
    EXPECT_NE(errors().find("No Reference of Timed reward"), std::string::npos);
    log.clear();
    // Hands over the reward to be renewed; it has to come before the video is reported as
    // completed.
    hook.CheckRewardedVideo(&reward());
    hook.RewardedVideoCompleted();
    frames(2);
    EXPECT_TRUE(shown("FreeSpinPanel/SpinButton"));
    EXPECT_EQ(textOf("FreeSpinPanel/timer"), "Free Spin");
    EXPECT_EQ(errors(), "");
}

TEST_F(FreeSpinTest, AVideoFromTheOfferWallEndsTheWaitWheneverTheAnswerArrives) {
    for (panel_test::Arrival arrival : panel_test::kArrivals) {
        SCOPED_TRACE(panel_test::nameOf(arrival));
        // Brings each round to the same start: the panel open and the wait running. A spin still
        // on offer from the round before is used up first, since the video button is shown only
        // during the wait.
        if (!UIManagerK::Instance().isRegistered("FreeSpinPanel")) open();
        if (shown("FreeSpinPanel/SpinButton")) spinOnce();
        ASSERT_TRUE(tap("FreeSpinPanel/spinVideoBtn"));  // the host has not answered yet
        deliverVideo(arrival, "FreeSpinPanel/closeBtn");
        const bool never = arrival == panel_test::Arrival::Never;
        if (UIManagerK::Instance().isRegistered("FreeSpinPanel") &&
            !shown("FreeSpinPanel/closeBtn")) {  // made hidden to take the answer
            UIManagerK::Instance().HidePanel<FreeSpinPanel>();
            run(1.2);
        }
        if (!UIManagerK::Instance().isRegistered("FreeSpinPanel")) open();
        frames(2);
        // Just one of the two buttons may show: the spin once the answer has come, the video as
        // long as none has.
        EXPECT_EQ(shown("FreeSpinPanel/SpinButton"), !never);
        EXPECT_EQ(shown("FreeSpinPanel/spinVideoBtn"), never);
        EXPECT_EQ(errors(), "");
    }
}

// The light runs over the tiles every `time` seconds and the spin ends on
// the tile it reached: from a run of 1 to 2 s at 0.5 s a step, tile 2 to 4.
TEST_F(FreeSpinTest, APunchingSpinStepsOverItsTilesAndEndsOnceOnTheTileReached) {
    // The names starting with @ refer to the children listed below, so the component finds its six
    // tiles when the asset is instantiated.
    engine::AssetStore::current().addMemoryAsset("Test/Tiles", "json", R"({"name": "Tiles",
        "components": [{"type": "PunchingSpin", "Hexas": ["@T0", "@T1", "@T2", "@T3", "@T4", "@T5"]}],
        "children": [{"name": "T0"}, {"name": "T1"}, {"name": "T2"}, {"name": "T3"}, {"name": "T4"}, {"name": "T5"}]})");
    engine::GameObject* tiles = engine::instantiate("Test/Tiles");
    ASSERT_NE(tiles, nullptr);
    auto* spin = tiles->getComponent<PunchingSpin>();
    std::vector<int> results;
    spin->OnSpinCompleted.subscribe([&](int i) { results.push_back(i); });
    for (int round = 0; round < 5; ++round) {
        spin->MakeASpin();
        // 3 s is more than the longest run of 2 s, so a round has ended before the next begins.
        run(3);
    }
    // One result per round; a spin that reported its end twice would make the list longer than
    // five.
    ASSERT_EQ(results.size(), 5u);
    for (int x : results) {
        // The shortest run makes 1 / 0.5 = 2 steps, the longest 2 / 0.5 = 4. This must hold in all
        // five rounds, so a spin has to start from the beginning and not from the tile where the
        // last one stopped.
        EXPECT_GE(x, 2);
        EXPECT_LE(x, 4);
    }
    EXPECT_EQ(errors(), "");
}

}  // namespace
