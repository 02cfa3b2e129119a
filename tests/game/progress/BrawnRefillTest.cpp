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

TEST_F(BrawnRefillTest, GrantsWholePeriodsUpToTheCap) {
    const struct {
        int stamina;
        double elapsed;
        int after;
        std::optional<std::string> countdown;  // shown in the same step, before the grant
        bool capped;
    } cases[] = {
        {9, 900, 10, "05:00", true},        // three periods, one fits: the cap cuts the rest
        {0, 3600, 10, "05:00", true},       // a long absence fills stamina up
        {0, 3000, 10, "05:00", false},
        {7, 650, 9, "04:10", false},        // two periods, the extra 50 s are dropped
        {12, 700, 12, std::nullopt, true},  // above the cap after a reward: no countdown, nothing taken
        {5, 125, 5, "02:55", false},
        {9, 299, 9, "00:01", false},
        {9, 300, 10, "05:00", false},       // a point arrives once a whole period has passed
        {5, 599, 6, "00:01", false},
        {5, 600, 7, "05:00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stamina << " of 10, " << c.elapsed << " s");
        refilledAgo(c.stamina, c.elapsed);
        log.clear();

        const game::BrawnRefillStep step = RunBrawnRefill();

        EXPECT_EQ(brawns().Brawns(), c.after);
        EXPECT_EQ(step.countdown, c.countdown);
        EXPECT_EQ(log.contains(LogLevel::Info, kCapLine), c.capped);
        const bool due = c.elapsed >= BrawnManager::BrawnsTime;
        EXPECT_EQ(step.periodsDue, due);
        if (due) EXPECT_EQ(brawns().GetBrawnsTime(), now()) << "the refill time restarts at now";
        else EXPECT_EQ(brawns().nextGetBrawnsTime.count(), static_cast<long>(c.elapsed));
    }
}

TEST_F(BrawnRefillTest, AfterACappedGrantTheNextPointComesAfterAFullPeriod) {
    refilledAgo(9, 900);
    RunBrawnRefill();
    brawns().Brawns(9);  // a level was entered

    clock().jump(299);
    EXPECT_EQ(RunBrawnRefill().countdown, "00:01");
    EXPECT_EQ(brawns().Brawns(), 9);
    clock().jump(1);
    EXPECT_TRUE(RunBrawnRefill().periodsDue);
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
    clock().jump(600);  // the device was off for ten minutes

    RunBrawnRefill();
    EXPECT_EQ(brawns().Brawns(), 5);
}

TEST_F(BrawnRefillTest, UnusableRefillTimeCountsAsNowAndIsLoggedOnce) {
    const char* stored[] = {"", "yesterday", "2026-02-30 10:00:00", "2027-01-01 00:00:00" /* after now */,
                            "10000-01-01 00:00:00"};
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

// The refill time is written as text; beyond the years that text can hold
// the clock reads as its last second, so the stored time still reads back.
TEST_F(BrawnRefillTest, ClockBeyondTheYear9999KeepsAReadableRefillTime) {
    clock().set({9999, 12, 31, 23, 54, 0});
    refilledAgo(4, 0);
    log.clear();
    for (int step = 0; step < 4; ++step) {
        clock().jump(400);
        RunBrawnRefill();
    }
    EXPECT_EQ(brawns().GetBrawnsTime(), "9999-12-31 23:59:59");
    EXPECT_EQ(brawns().Brawns(), 5) << "one point, then the clock stands at its last second";
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

}  // namespace
