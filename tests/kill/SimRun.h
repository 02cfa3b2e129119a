#pragma once
#include <chrono>
#include <filesystem>
#include <string>

namespace killtest {

// Where a run is killed: a delay after the start, or a delay after its
// afterWrite-th file write began (0: counted from the start).
struct KillPoint {
    int afterWrite = 0;
    std::chrono::microseconds delay{0};
};

struct SimRun {
    std::filesystem::path sim, data, script, output, writeLog;
    std::string now;
    bool menus = false;  // --start menu
};

struct RunResult {
    bool killed = false;  // false: it ended by itself first
    int status = 0;       // waitpid's
    int writesBegun = 0;
    std::chrono::microseconds lasted{0};
};

// Runs truck-sim with the run's options and its write log, killing it with
// SIGKILL at the kill point unless it ended before.
RunResult runAndKill(const SimRun& run, const KillPoint& kill);

}  // namespace killtest
