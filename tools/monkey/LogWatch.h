#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace monkey {

// Collects the game's error lines; the ones a hostile host is expected to
// cause (docs/monkey.md lists them) pass, any other is a fault.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // The first unexpected error line since the last call, if any.
    std::optional<std::string> unexpected();
    std::uint64_t expectedErrors() const { return expected_; }

private:
    engine::Log::SinkId sink_ = 0;
    std::vector<std::string> errors_;
    std::uint64_t expected_ = 0;
};

}  // namespace monkey
