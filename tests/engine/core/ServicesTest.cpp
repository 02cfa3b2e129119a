/*
 * Checks the text form and arithmetic of date-times, the range a clock's reading is kept in, and
 * the repeatability of the random generator. None of it needs an engine, so these are plain tests
 * without a fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(DateTimeTest, FormatsAndParsesTheLocalTextFormat) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Each refused text breaks one thing: February 29 outside a leap year, month 13, hour 24, a T
    // in place of the space, missing seconds, and no text at all.
    for (auto [text, valid] : std::initializer_list<Case>{{"2026-12-23 10:00:00", true},
                                                           {"2024-02-29 23:59:59", true},
                                                           {"2023-02-29 00:00:00", false},
                                                           {"2026-13-01 00:00:00", false},
                                                           {"2026-12-23 24:00:00", false},
                                                           {"2026-12-23T10:00:00", false},
                                                           {"2026-12-23 10:00", false},
                                                           {"", false}}) {
        auto parsed = DateTime::parse(text);
        EXPECT_EQ(parsed.has_value(), valid) << text;
        if (parsed) {
            EXPECT_EQ(parsed->format(), text);
        }
    }
}

TEST(DateTimeTest, SecondsAndCalendarDaysRoundTrip) {
    DateTime t{2026, 12, 31, 23, 59, 59};
    DateTime next = DateTime::fromLocalSeconds(t.toLocalSeconds() + 1);
    EXPECT_EQ(next, (DateTime{2027, 1, 1, 0, 0, 0}));
    EXPECT_EQ(next.dayNumber() - t.dayNumber(), 1);
    EXPECT_EQ((DateTime{1970, 1, 1}).dayOfWeek(), 4);  // a Thursday
    // Weekdays count from Sunday as 0, so this Wednesday is 3.
    EXPECT_EQ((DateTime{2026, 12, 23}).dayOfWeek(), 3);
    // Times before 1970 have to round down to the earlier day: a division that truncates towards
    // zero would put second -1 on day 0.
    EXPECT_EQ(DateTime::fromLocalSeconds(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
}

// The clock's reading is kept within the years of the four-digit text form,
// so every time it gives is written and read back unchanged.
TEST(DateTimeTest, TheClockAndItsTextStayWithinTheYearsTheTextCanHold) {
    const DateTime first{0, 1, 1, 0, 0, 0}, last{9999, 12, 31, 23, 59, 59};
    const struct {
        DateTime set, read;
    } cases[] = {
        {{10000, 1, 1, 0, 0, 0}, last},
        {{12345, 6, 7, 8, 9, 10}, last},
        {last, last},
        {{-1, 12, 31, 23, 59, 59}, first},
        {first, first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set.year);
        ManualClock clock;
        clock.set(c.set);
        EXPECT_EQ(clock.now(), c.read);
        EXPECT_EQ(DateTime::parse(clock.now().format()), c.read);
        // The value goes to format without passing through the clock, so format has to keep to the
        // same bounds by itself.
        EXPECT_EQ(DateTime::parse(c.set.format()), c.read) << "a date-time beyond the text's years";
    }
}

TEST(RandomTest, SeedReplaysAndRangesHoldTheirBounds) {
    Random a(7), b(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        int x = a.range(0, 6);
        EXPECT_EQ(x, b.range(0, 6));
        EXPECT_TRUE(x >= 0 && x < 6);
        sawMin |= x == 0;
        sawMax |= x == 5;
        float f = a.range(1.0f, 2.0f);
        // Drawn and dropped, to keep b in step with a for the next comparison.
        b.range(1.0f, 2.0f);
        EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.range(3, 3), 3);
    // The draw sequence is fixed for a seed, on every standard library.
    Random fixed(1);
    // Comparing a with b would still pass after a change of algorithm; this pinned number would
    // not.
    EXPECT_EQ(fixed.range(0, 1000), 845);
}
