/*
 * Ties a window, an engine, its input and a renderer together and drives them frame by frame. The
 * window comes first because the renderer needs its GL context, and goes last because it is the
 * first member declared. Each frame takes events, ticks, then draws, so input reaches the tick of
 * the same frame; run() adds the buffer swap.
 */
#include "engine/platform/desktop/DesktopRunner.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/desktop/XdgUrlOpener.h"
#include "engine/ui/Screen.h"

namespace engine {

std::unique_ptr<DesktopRunner> DesktopRunner::open(const WindowDesc& window, EngineConfig config) {
    auto opened = DesktopWindow::open(window);
    if (!opened) return nullptr;
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<DesktopRunner>(new DesktopRunner(std::move(opened), std::move(config)));
}

DesktopRunner::DesktopRunner(std::unique_ptr<DesktopWindow> window, EngineConfig config)
    : window_(std::move(window)), engine_(std::make_unique<Engine>(platform::withMachineDefaults(std::move(config)))) {
    if (auto speakers = OpenAlBackend::openDefault()) engine_->service<AudioSystem>().useBackend(std::move(speakers));
    engine_->service<UrlOpener>().useBackend(std::make_unique<XdgUrlOpener>());
    // This also sets the screen size, so the first frame already has the right one.
    input_ = std::make_unique<DesktopInput>(*window_, *engine_);
    renderer_ = std::make_unique<Renderer>();
    // Read last, so that the time spent on set-up is not counted in the first tick.
    lastSeconds_ = window_->seconds();
}

// The renderer's GL resources go while the window's context is there.
DesktopRunner::~DesktopRunner() {
    renderer_.reset();
    // The input refers to both the engine and the window, so it goes before either.
    input_.reset();
    engine_.reset();
}

void DesktopRunner::frame() {
    const double now = window_->seconds();
    frame(now - lastSeconds_);
    lastSeconds_ = now;
}

void DesktopRunner::frame(double seconds) {
    window_->pollEvents();
    engine_->tick(seconds);
    renderer_->render();
}

void DesktopRunner::run() {
    while (!window_->shouldClose()) {
        frame();
        present();
    }
}

Pixels DesktopRunner::capture() const {
    return {Screen::width(), Screen::height(), renderer_->readPixels()};
}

}  // namespace engine
