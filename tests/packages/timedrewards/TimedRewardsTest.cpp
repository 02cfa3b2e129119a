// The claim timer: a wait on the local clock that survives a restart, a
// clock set back or a stored time gone bad, and claims only when allowed.
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/KeyValueStore.h"
#include "timedrewards/TimedRewards.h"

using timedrewards::Reward;
using timedrewards::TimedRewards;

namespace {

class TimedRewardsTest : public testing_support::EngineTest {
protected:
    // A timer of one hour over two rewards, started (its first frame run).
    TimedRewards& make() {
        auto& object = engine::GameObject::create("Spin");
        TimedRewards& t = object.addComponent<TimedRewards>();
        t.waitSeconds = 3600;
        t.rewards = {Reward{nullptr, 100, "coins"}, Reward{nullptr, 2, "stamina"}};
        t.onInitialize.subscribe([this](bool error, std::string) { initialised += error ? 100 : 1; });
        t.onCanClaim.subscribe([this] { ++canClaim; });
        frames(1);
        return t;
    }
    // The same timer after the program was closed and started again.
    TimedRewards& restart() {
        engine::Prefs::save();
        startEngine();
        canClaim = initialised = 0;
        return make();
    }
    int initialised = 0, canClaim = 0;
};

TEST_F(TimedRewardsTest, AFreshTimerIsInitialisedOnceAndMayBeClaimedAtOnce) {
    TimedRewards& t = make();
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(t.canClaim());
    t.TickTime();
    t.TickTime();
    EXPECT_EQ(canClaim, 1);  // once per wait, not every frame
    EXPECT_EQ(t.GetFormattedTime(), "00:00:00");
}

TEST_F(TimedRewardsTest, AClaimStartsTheWaitAndTheNextClaimComesWhenItIsOver) {
    TimedRewards& t = make();
    int claimed = 0;
    t.onClaim.subscribe([&](const Reward& r) { claimed += r.reward; });
    ASSERT_TRUE(t.ClaimReward(0));
    EXPECT_EQ(claimed, 100);
    EXPECT_FALSE(t.ClaimReward(1));  // the wait runs
    EXPECT_EQ(claimed, 100);
    EXPECT_EQ(t.GetFormattedTime(), "01:00:00");
    clock().jump(3599.5);
    t.TickTime();
    EXPECT_EQ(t.GetFormattedTime(), "00:00:01");  // rounded up: never 0 before it is due
    EXPECT_EQ(canClaim, 0);
    clock().jump(0.5);
    t.TickTime();
    EXPECT_EQ(canClaim, 1);
    EXPECT_TRUE(t.ClaimReward(1));
    EXPECT_EQ(claimed, 102);
}

TEST_F(TimedRewardsTest, RewardsOutsideTheListAreNeitherGivenNorClaimed) {
    TimedRewards& t = make();
    for (int index : {-1, 2, 1000}) {
        EXPECT_EQ(t.GetReward(index), nullptr) << index;
        EXPECT_FALSE(t.ClaimReward(index)) << index;
    }
    EXPECT_TRUE(t.canClaim());
    ASSERT_NE(t.GetReward(1), nullptr);
    EXPECT_EQ(t.GetReward(1)->unit, "stamina");
}

struct AfterRestart {
    const char* name;
    double away;        // seconds the game was closed (negative: the clock went back)
    const char* left;   // the time left shown after the restart
    bool claimable;
};

class TimedRewardsRestartTest : public TimedRewardsTest, public testing::WithParamInterface<AfterRestart> {};

TEST_P(TimedRewardsRestartTest, TheWaitRunsOnWhileTheGameIsClosed) {
    ASSERT_TRUE(make().ClaimReward(0));
    clock().jump(GetParam().away);
    const double now = clock().localSeconds();
    TimedRewards& t = restart();
    clock().jump(now - clock().localSeconds());
    t.TickTime();
    EXPECT_EQ(t.GetFormattedTime(), GetParam().left);
    EXPECT_EQ(t.canClaim(), GetParam().claimable);
    EXPECT_EQ(canClaim, GetParam().claimable ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimedRewardsRestartTest,
                         testing::Values(AfterRestart{"AtOnce", 0, "01:00:00", false},
                                         AfterRestart{"HalfTheWait", 1800, "00:30:00", false},
                                         AfterRestart{"TheWholeWait", 3600, "00:00:00", true},
                                         AfterRestart{"TenDays", 864000, "00:00:00", true},
                                         // A clock set back a day waits one wait, not a day more.
                                         AfterRestart{"ClockSetBackADay", -86400, "01:00:00", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimedRewardsTest, AStoredTimeThatCannotBeReadCountsAsNowAndIsLoggedOnce) {
    for (const char* stored : {"tomorrow", "2026-13-40 99:99:99", ""}) {
        SCOPED_TRACE(stored);
        engine::Prefs::setString("TimedRewardsNextClaim", stored);
        log.clear();
        TimedRewards& t = restart();
        EXPECT_EQ(initialised, 1);
        EXPECT_TRUE(t.canClaim());
        for (int i = 0; i < 3; ++i) t.TickTime();
        const auto warnings = std::count_if(log.lines().begin(), log.lines().end(),
                                            [](const auto& line) { return line.text.find("unreadable") != std::string::npos; });
        EXPECT_EQ(warnings, *stored ? 1 : 0);
    }
}

TEST_F(TimedRewardsTest, ResetEndsTheWaitAndIsKeptAcrossARestart) {
    TimedRewards& t = make();
    ASSERT_TRUE(t.ClaimReward(0));
    t.TickTime();
    EXPECT_EQ(canClaim, 0);
    t.Reset();
    t.TickTime();
    EXPECT_EQ(canClaim, 1);
    EXPECT_TRUE(restart().canClaim());
}

TEST_F(TimedRewardsTest, AClaimAndWhatItsListenersStoreAreSavedTogether) {
    TimedRewards& t = make();
    t.onClaim.subscribe([](const Reward& r) { engine::Prefs::setInt("Wallet", r.reward); });
    ASSERT_TRUE(t.ClaimReward(0));
    const engine::KeyValueStore onDisk(engine::KeyValueStore::current().file());
    EXPECT_EQ(onDisk.getInt("Wallet"), 100);
    EXPECT_TRUE(onDisk.hasKey("TimedRewardsNextClaim"));
}

}  // namespace
