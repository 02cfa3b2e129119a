#pragma once
#include <vector>

namespace bench {

// A screen whose every next frame is measured. setUp runs with a fresh
// engine current and the screen at 1920 × 1080, and leaves the screen
// settled (its first frames run). The game's main panel idle and a level
// frame join the list in FrameCases.cpp once the game has them.
struct FrameCase {
    const char* name;
    void (*setUp)();
};

const std::vector<FrameCase>& frameCases();

}  // namespace bench
