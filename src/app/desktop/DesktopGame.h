#pragma once
#include <memory>

#include "DesktopOptions.h"
#include "engine/core/Engine.h"
#include "engine/platform/desktop/DesktopInput.h"
#include "engine/platform/desktop/DesktopWindow.h"

namespace desktop {

// The game in a window: the engine ticking once per window frame, input from
// the window, sound through OpenAL, the development host answering the
// game's host calls.
class DesktopGame {
public:
    // Nothing when no window can be opened (the reason is in the log).
    static std::unique_ptr<DesktopGame> create(const DesktopOptions& options);
    ~DesktopGame();

    // Until the window closes or the game quits; the process exit code.
    int run();

private:
    DesktopGame(const DesktopOptions& options, std::unique_ptr<engine::DesktopWindow> window);
    void render();
    bool finishScreenshotRun();

    DesktopOptions options_;
    std::unique_ptr<engine::DesktopWindow> window_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::DesktopInput> input_;
    int framesRun_ = 0;
};

}  // namespace desktop
