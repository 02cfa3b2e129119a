#include <gtest/gtest.h>

#include <optional>

#include "EngineFixture.h"
#include "game/progress/BrawnManager.h"
#include "game/progress/BrawnRefill.h"

using engine::LogLevel;
using game::BrawnManager;
using game::RunBrawnRefill;

namespace {

constexpr const char* kCapLine = "体力已达上限!";

class BrawnRefillTest : public testing_support::EngineTest {
protected:
    BrawnManager& brawns() { return BrawnManager::Instance(); }
    // Stamina at `stamina`, last refilled `elapsed` seconds ago.
    void refilledAgo(int stamina, double elapsed) {
        brawns().Brawns(stamina);
        brawns().restartRefillClock();
        clock().jump(elapsed);
    }
    std::string now() { return clock().now().format(); }
};

TEST_F(BrawnRefillTest, GrantsWholePeriodsUnlessTheyPassTheCap) {
    const struct {
        int stamina;
        double elapsed;
        int after;
        std::optional<std::string> countdown;  // shown in the same step, before the grant
        bool refused;
    } cases[] = {
        {9, 900, 9, "05:00", true},      // three periods, one would fit: none granted
        {7, 650, 9, "04:10", false},     // two periods, the extra 50 s are dropped
        {12, 700, 12, std::nullopt, true},  // above the cap after a reward: no countdown
        {5, 125, 5, "02:55", false},
        {9, 300, 9, "05:00", false},     // a period is due only once it has passed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stamina << " of 10, " << c.elapsed << " s");
        refilledAgo(c.stamina, c.elapsed);
        log.clear();

        const game::BrawnRefillStep step = RunBrawnRefill();

        EXPECT_EQ(brawns().Brawns(), c.after);
        EXPECT_EQ(step.countdown, c.countdown);
        EXPECT_EQ(log.contains(LogLevel::Info, kCapLine), c.refused);
        const bool due = c.elapsed > BrawnManager::BrawnsTime;
        EXPECT_EQ(step.periodsDue, due);
        if (due) EXPECT_EQ(brawns().GetBrawnsTime(), now()) << "the refill time restarts at now";
        else EXPECT_EQ(brawns().nextGetBrawnsTime.count(), static_cast<long>(c.elapsed));
    }
}

TEST_F(BrawnRefillTest, RefusedGrantLosesTheAccruedPeriodsAndTheNextPointComesAfterAFullPeriod) {
    refilledAgo(9, 900);
    RunBrawnRefill();

    clock().jump(300);
    EXPECT_EQ(RunBrawnRefill().countdown, "05:00");
    EXPECT_EQ(brawns().Brawns(), 9);
    clock().jump(1);
    RunBrawnRefill();
    EXPECT_EQ(brawns().Brawns(), 10);
    EXPECT_EQ(RunBrawnRefill().countdown, std::nullopt);
}

TEST_F(BrawnRefillTest, CountdownRestartsAfterAGrant) {
    refilledAgo(7, 650);
    RunBrawnRefill();

    EXPECT_EQ(RunBrawnRefill().countdown, "05:00");
    clock().jump(61);
    EXPECT_EQ(RunBrawnRefill().countdown, "03:59");
}

TEST_F(BrawnRefillTest, RefillTimeSurvivesARestartOfTheGame) {
    refilledAgo(3, 0);
    startEngine();
    clock().jump(601);  // the device was off for ten minutes

    RunBrawnRefill();
    EXPECT_EQ(brawns().Brawns(), 5);
}

TEST_F(BrawnRefillTest, UnusableRefillTimeCountsAsNowAndIsLoggedOnce) {
    const char* stored[] = {"", "yesterday", "2026-02-30 10:00:00", "2027-01-01 00:00:00" /* after now */};
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        brawns().Brawns(4);
        brawns().GetBrawnsTime(text);
        log.clear();

        EXPECT_EQ(RunBrawnRefill().countdown, "05:00");
        EXPECT_EQ(brawns().Brawns(), 4);
        EXPECT_EQ(brawns().GetBrawnsTime(), now());
        EXPECT_EQ(log.count(LogLevel::Warning), 1u);
        RunBrawnRefill();
        EXPECT_EQ(log.count(LogLevel::Warning), 1u);
    }
}

}  // namespace
