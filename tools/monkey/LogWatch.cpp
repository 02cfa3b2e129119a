#include "LogWatch.h"

#include <string_view>

namespace monkey {
namespace {

// Error lines that are the game's right answer to what the monkey does: a
// host's answer that no request waits for is dropped with a line.
constexpr std::string_view kExpected[] = {
    "callBool: 没有等待中的回调, 消息已丢弃",
    "callImgArr: 没有等待中的回调, 消息已丢弃",
};

bool isExpected(std::string_view line) {
    for (std::string_view expected : kExpected)
        if (line == expected) return true;
    return false;
}

}  // namespace

LogWatch::LogWatch() {
    engine::Log::setConsoleEnabled(false);
    sink_ = engine::Log::addSink([this](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors_.emplace_back(text);
    });
}

LogWatch::~LogWatch() { engine::Log::removeSink(sink_); }

std::optional<std::string> LogWatch::unexpected() {
    std::optional<std::string> first;
    for (std::string& line : errors_) {
        if (isExpected(line)) ++expected_;
        else if (!first) first = std::move(line);
    }
    errors_.clear();
    return first;
}

}  // namespace monkey
