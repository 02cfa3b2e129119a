#include "DesktopGame.h"

#include "engine/core/Log.h"
#include "engine/platform/desktop/FramebufferCapture.h"

namespace desktop {

std::unique_ptr<DesktopGame> DesktopGame::create(const DesktopOptions& options) {
    engine::EngineConfig config;
    config.dataFolder = options.dataFolder;
    auto runner = engine::DesktopRunner::open(
        {.title = "Truck", .width = options.width, .height = options.height, .visible = !options.hidden},
        std::move(config));
    if (!runner) return nullptr;
    return std::unique_ptr<DesktopGame>(new DesktopGame(options, std::move(runner)));
}

DesktopGame::DesktopGame(const DesktopOptions& options, std::unique_ptr<engine::DesktopRunner> runner)
    : options_(options), runner_(std::move(runner)) {
    runner_->engine().scenes().loadScene(0);
}

int DesktopGame::run() {
    if (options_.frames > 0) return runForScreenshot();
    runner_->run();
    return 0;
}

int DesktopGame::runForScreenshot() {
    for (int i = 1; i < options_.frames; ++i) {
        runner_->frame();
        runner_->present();
    }
    runner_->frame();
    auto& window = runner_->window();
    if (!engine::writePng(engine::readFramebuffer(window.framebufferWidth(), window.framebufferHeight()),
                          options_.screenshot))
        return 1;
    engine::Log::info("Screenshot: " + options_.screenshot.string());
    return 0;
}

}  // namespace desktop
