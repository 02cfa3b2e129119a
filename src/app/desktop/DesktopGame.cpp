#include "DesktopGame.h"

#include <GLES2/gl2.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/desktop/FramebufferCapture.h"
#include "engine/ui/Screen.h"

namespace desktop {

std::unique_ptr<DesktopGame> DesktopGame::create(const DesktopOptions& options) {
    auto window = engine::DesktopWindow::open(
        {.title = "Truck", .width = options.width, .height = options.height, .visible = !options.hidden});
    if (!window) return nullptr;
    return std::unique_ptr<DesktopGame>(new DesktopGame(options, std::move(window)));
}

DesktopGame::DesktopGame(const DesktopOptions& options, std::unique_ptr<engine::DesktopWindow> window)
    : options_(options), window_(std::move(window)) {
    engine::EngineConfig config;
    config.dataFolder = options.dataFolder;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    if (auto speakers = engine::OpenAlBackend::openDefault())
        engine_->service<engine::AudioSystem>().useBackend(std::move(speakers));
    input_ = std::make_unique<engine::DesktopInput>(*window_, *engine_);
    engine_->scenes().loadScene(0);
}

// The engine goes first: its objects may still hold sounds and GL resources.
DesktopGame::~DesktopGame() {
    input_.reset();
    engine_.reset();
}

int DesktopGame::run() {
    double last = window_->seconds();
    while (!window_->shouldClose()) {
        window_->pollEvents();
        const double now = window_->seconds();
        engine_->tick(now - last);
        last = now;
        render();
        if (options_.frames > 0 && ++framesRun_ == options_.frames) return finishScreenshotRun() ? 0 : 1;
        window_->swapBuffers();
    }
    return 0;
}

void DesktopGame::render() {
    glViewport(0, 0, engine::Screen::width(), engine::Screen::height());
    glClearColor(0.16f, 0.20f, 0.27f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool DesktopGame::finishScreenshotRun() {
    const auto pixels = engine::readFramebuffer(window_->framebufferWidth(), window_->framebufferHeight());
    if (!engine::writePng(pixels, options_.screenshot)) return false;
    engine::Log::info("Screenshot: " + options_.screenshot.string());
    return true;
}

}  // namespace desktop
