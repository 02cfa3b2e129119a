#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace sim {

// truck-sim [--data DIR] [--lang zh|en] [--seed N] [--now "YYYY-MM-DD HH:MM:SS"] [--screen WxH] [--start menu|cars|levels] [--write-log FILE] [SCRIPT]
struct SimOptions {
    std::filesystem::path dataFolder;     // empty: a fresh temporary folder
    std::optional<std::string> language;  // a language tag for the game; empty: the machine's
    std::uint32_t seed = 5489u;
    std::optional<engine::DateTime> now;  // empty: the machine's local time
    std::optional<std::pair<int, int>> screen;
    std::filesystem::path script;  // empty: standard input
    std::string startScene;        // empty: the game's first scene
    std::filesystem::path writeLog;  // empty: the game's file writes are not logged
};

// The options, or nothing with the reason in error.
std::optional<SimOptions> parseOptions(const std::vector<std::string>& args, std::string& error);

inline constexpr const char* kUsage =
    "usage: truck-sim [--data DIR] [--lang zh|en] [--seed N] [--now \"YYYY-MM-DD HH:MM:SS\"] [--screen WxH] [--start menu|cars|levels] [--write-log FILE] [SCRIPT]";

}  // namespace sim
