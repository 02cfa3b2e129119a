#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Function.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* logLevelName(LogLevel level);

// Every log line goes to every sink: the console, a test capture, the
// simulator's output, the browser console.
class Log {
public:
    using Sink = Function<void(LogLevel, std::string_view)>;
    using SinkId = std::uint32_t;

    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    static SinkId addSink(Sink sink);
    static void removeSink(SinkId id);
    // The console sink is on by default; tests and the simulator turn it off.
    static void setConsoleEnabled(bool enabled);

    // While one lives, a line repeated over and over (a host payload of a
    // million bad pieces) is written kShownRepeats times, then counted, and
    // the count is written as one line when the run of repeats ends.
    class FoldRepeats {
    public:
        static constexpr int kShownRepeats = 3;
        FoldRepeats();
        ~FoldRepeats();
        FoldRepeats(const FoldRepeats&) = delete;
        FoldRepeats& operator=(const FoldRepeats&) = delete;
    };
};

// Collects log lines while it lives; tests assert on it.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    bool contains(LogLevel level, std::string_view fragment) const;
    std::size_t count(LogLevel level) const;
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Log::SinkId id_;
};

}  // namespace engine
