#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/platform/ScriptedHost.h"

namespace fuzz {

// Ends the run (a finding) when a promise does not hold.
inline void check(bool promise) {
    if (!promise) __builtin_trap();
}

// An empty folder of the target's own for files while it lives, in memory
// where the machine has a memory file system: every save syncs to the disk,
// which on a real disk would take most of each input's time.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view target);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The game headless for one fuzz target: its scratch folder as data folder, a
// manual clock, the scripted host answering nothing by itself, the console
// quiet.
class FuzzGame {
public:
    explicit FuzzGame(std::string_view target);
    ~FuzzGame();
    // The game's first scene and its first frame.
    void loadFirstScene();
    void frames(int count);

    std::unique_ptr<engine::Engine> engine;  // gone before the folder: its last saves land there
    engine::ScriptedHost* host = nullptr;

private:
    ScratchFolder dataFolder_;
};

}  // namespace fuzz
