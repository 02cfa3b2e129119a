/*
 * Sends each log line to the console and the registered sinks, which share one process-wide
 * Registry. Log::write is the entry: with no FoldRepeats scope open it goes straight to
 * writeToSinks, otherwise it first compares the line with the previous one and holds back repeats
 * past the limit. A different line, or the end of the outermost scope, closes the run and reports
 * how many were held back. LogCapture is a sink that stays registered for as long as the object
 * lives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

namespace {

struct Registry {
    std::vector<std::pair<Log::SinkId, Log::Sink>> sinks;
    Log::SinkId next = 1;
    bool console = true;
    // Folding of repeats: open scopes, the last line and how often it came.
    int foldScopes = 0;
    LogLevel lastLevel = LogLevel::Info;
    std::string lastText;
    long long repeats = 0;
};

// Built on first use, so code that logs during static initialisation finds it ready.
Registry& registry() {
    static Registry r;
    return r;
}

void writeToSinks(LogLevel level, std::string_view text) {
    auto& r = registry();
    if (r.console) {
        std::fprintf(level == LogLevel::Info ? stdout : stderr, "[%s] %.*s\n", logLevelName(level),
                     static_cast<int>(text.size()), text.data());
    }
    // Copy: a sink may add or remove sinks while it runs.
    auto sinks = r.sinks;
    // Because of the copy, a sink removed by an earlier one still gets this line, and one added
    // now starts with the next.
    for (auto& [id, sink] : sinks) sink(level, text);
}

// The repeats that were counted, not written, as one line.
void endRunOfRepeats() {
    auto& r = registry();
    // Ten equal lines leave repeats at 10; three were written, so hidden is 7. For three or fewer
    // it is zero or negative and no summary follows.
    const long long hidden = r.repeats - Log::FoldRepeats::kShownRepeats;
    // Reset before writing: a sink that logs in turn would otherwise close the same run again.
    r.repeats = 0;
    if (hidden > 0) writeToSinks(r.lastLevel, "(the line above " + std::to_string(hidden) + " more times)");
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    auto& r = registry();
    if (r.foldScopes > 0) {
        if (r.repeats > 0 && level == r.lastLevel && text == r.lastText) {
            if (++r.repeats > FoldRepeats::kShownRepeats) return;
        } else {
            // Has to run before lastLevel changes, since the summary goes out at the level of the
            // old run.
            endRunOfRepeats();
            r.lastLevel = level;
            r.lastText = text;
            r.repeats = 1;
        }
    }
    writeToSinks(level, text);
}

Log::FoldRepeats::FoldRepeats() { ++registry().foldScopes; }

Log::FoldRepeats::~FoldRepeats() {
    auto& r = registry();
    // Scopes nest, so only the outermost one ends the run.
    if (--r.foldScopes == 0) {
        endRunOfRepeats();
        r.lastText.clear();
    }
}

Log::SinkId Log::addSink(Sink sink) {
    auto& r = registry();
    r.sinks.emplace_back(r.next, std::move(sink));
    return r.next++;
}

void Log::removeSink(SinkId id) {
    auto& s = registry().sinks;
    s.erase(std::remove_if(s.begin(), s.end(), [id](auto& e) { return e.first == id; }), s.end());
}

void Log::setConsoleEnabled(bool enabled) { registry().console = enabled; }

LogCapture::LogCapture()
    : id_(Log::addSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

// Unregisters while lines_ still exists, because the sink writes to it through the captured this.
LogCapture::~LogCapture() { Log::removeSink(id_); }

bool LogCapture::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

std::size_t LogCapture::count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace engine
