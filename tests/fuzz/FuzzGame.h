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

// The game headless for one fuzz target: its own empty data folder, a
// manual clock, the scripted host answering nothing by itself, the console
// quiet.
class FuzzGame {
public:
    explicit FuzzGame(std::string_view target);
    ~FuzzGame();
    // The game's first scene and its first frame.
    void loadFirstScene();
    void frames(int count);
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedHost* host = nullptr;

private:
    std::filesystem::path dataFolder_;
};

}  // namespace fuzz
