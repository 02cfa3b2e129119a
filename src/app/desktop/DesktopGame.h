#pragma once
#include <memory>

#include "DesktopOptions.h"
#include "SamplePictureServer.h"
#include "engine/platform/desktop/DesktopRunner.h"

namespace desktop {

// The game in a window from its first scene, with the development host
// answering its host calls.
class DesktopGame {
public:
    // Nothing when no window can be opened (the reason is in the log).
    static std::unique_ptr<DesktopGame> create(const DesktopOptions& options);

    // Until the window closes or the game quits; the process exit code.
    int run();

private:
    DesktopGame(const DesktopOptions& options, std::unique_ptr<engine::DesktopRunner> runner);
    int runForScreenshot();

    DesktopOptions options_;
    std::unique_ptr<SamplePictureServer> samplePictures_;  // with --native-ads sample
    std::unique_ptr<engine::DesktopRunner> runner_;
};

}  // namespace desktop
