/*
 * Converts between calendar date-times and a count of seconds from 1970-01-01, and reads and
 * writes their text form. Both directions go through a day number: daysFromCivil makes it from a
 * date and civilFromDays undoes it. Clock::now floors the clock's seconds and clamps them to the
 * span the text form can hold, so format and parse agree on what it returns.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Proleptic Gregorian calendar conversions (H. Hinnant's algorithms).
constexpr std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before. 1970-01-01 becomes year 1969 with doy 306, so era 4 and doe 135080 give
    // 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first: year -1 gives era -1
    // and yoe 399, keeping yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of the day count before dividing by 365, so the last day of a leap
    // year does not spill into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

// Rounds down where plain division rounds toward zero. Second -1 must fall on day -1 with 86399
// seconds left, that is 1969-12-31 23:59:59; day 0 would leave a negative time of day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The span of the text form, whose years have four digits: 0000-01-01
// 00:00:00 to 9999-12-31 23:59:59.
constexpr std::int64_t kFirstSecond = daysFromCivil(0, 1, 1) * 86400;
constexpr std::int64_t kLastSecond = daysFromCivil(9999, 12, 31) * 86400 + 86399;

}  // namespace

DateTime DateTime::fromLocalSeconds(std::int64_t seconds) {
    std::int64_t days = floorDiv(seconds, 86400);
    std::int64_t rest = seconds - days * 86400;
    DateTime t;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::int64_t DateTime::dayNumber() const {
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

std::int64_t DateTime::toLocalSeconds() const {
    return dayNumber() * 86400 + hour * 3600 + minute * 60 + second;
}

int DateTime::dayOfWeek() const {
    std::int64_t d = dayNumber();
    // Day 0 was a Thursday, hence the 4. The second form keeps the remainder from going negative
    // before day -4: day -5 gives 0 + 6, a Saturday.
    return static_cast<int>(d >= -4 ? (d + 4) % 7 : (d + 5) % 7 + 6);
}

std::string DateTime::format() const {
    // The clamped value lies inside the span, so this calls itself at most once.
    if (const std::int64_t s = toLocalSeconds(); s < kFirstSecond || s > kLastSecond)
        return fromLocalSeconds(std::clamp(s, kFirstSecond, kLastSecond)).format();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    // Exactly "YYYY-MM-DD HH:MM:SS".
    if (text.size() != 19) return std::nullopt;
    auto num = [&](std::size_t pos, std::size_t len, int& out) {
        out = 0;
        for (std::size_t i = pos; i < pos + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    DateTime t;
    if (!num(0, 4, t.year) || text[4] != '-' || !num(5, 2, t.month) || text[7] != '-' ||
        !num(8, 2, t.day) || text[10] != ' ' || !num(11, 2, t.hour) || text[13] != ':' ||
        !num(14, 2, t.minute) || text[16] != ':' || !num(17, 2, t.second))
        return std::nullopt;
    // num accepts digits only, so no field can be negative and the time fields need only upper
    // limits.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    // Reject dates like 02-30 by a round trip.
    if (fromLocalSeconds(t.toLocalSeconds()) != t) return std::nullopt;
    return t;
}

// Held within the span of the text form, so a time the clock gives is always
// written and read back the same (a clock set past 9999 stands at its end).
DateTime Clock::now() const {
    const double seconds = std::floor(localSeconds());
    // Written as a negated >= so that NaN also lands here. Both limits are tested before the cast
    // below, because converting a double outside the integer's range is undefined.
    if (!(seconds >= static_cast<double>(kFirstSecond))) return DateTime::fromLocalSeconds(kFirstSecond);
    if (seconds > static_cast<double>(kLastSecond)) return DateTime::fromLocalSeconds(kLastSecond);
    return DateTime::fromLocalSeconds(static_cast<std::int64_t>(seconds));
}

ManualClock::ManualClock(DateTime start) : seconds_(static_cast<double>(start.toLocalSeconds())) {}

}  // namespace engine
