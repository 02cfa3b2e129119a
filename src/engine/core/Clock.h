#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local wall date-time (no time zone attached: it is what the device shows).
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // Seconds since 1970-01-01 00:00:00 of the same wall clock.
    static DateTime fromLocalSeconds(std::int64_t seconds);
    std::int64_t toLocalSeconds() const;
    // Days since 1970-01-01 of the calendar date.
    std::int64_t dayNumber() const;
    int dayOfWeek() const;  // 0 = Sunday
    // "YYYY-MM-DD HH:MM:SS"; a date-time outside the years 0000 to 9999 is
    // written as the nearest end of that span, so the text always parses.
    std::string format() const;
    static std::optional<DateTime> parse(std::string_view text);
    bool operator==(const DateTime&) const = default;
};

// The source of local wall time. Tests and the simulator set it by hand; it
// advances with the simulated real time of the frames.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double localSeconds() const = 0;
    virtual void advance(double realSeconds) { (void)realSeconds; }
    // Within the years 0000 to 9999, the span of DateTime's text form.
    DateTime now() const;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = {2026, 1, 1, 12, 0, 0});
    double localSeconds() const override { return seconds_; }
    void advance(double realSeconds) override { seconds_ += realSeconds; }
    void set(DateTime t) { seconds_ = static_cast<double>(t.toLocalSeconds()); }
    void jump(double seconds) { seconds_ += seconds; }

private:
    double seconds_;
};

}  // namespace engine
