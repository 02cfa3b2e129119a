#include "engine/platform/desktop/DesktopRunner.h"

#include <GLES2/gl2.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/ui/Screen.h"

namespace engine {

std::unique_ptr<DesktopRunner> DesktopRunner::open(const WindowDesc& window, EngineConfig config) {
    auto opened = DesktopWindow::open(window);
    if (!opened) return nullptr;
    return std::unique_ptr<DesktopRunner>(new DesktopRunner(std::move(opened), std::move(config)));
}

DesktopRunner::DesktopRunner(std::unique_ptr<DesktopWindow> window, EngineConfig config)
    : window_(std::move(window)), engine_(std::make_unique<Engine>(std::move(config))) {
    if (auto speakers = OpenAlBackend::openDefault()) engine_->service<AudioSystem>().useBackend(std::move(speakers));
    input_ = std::make_unique<DesktopInput>(*window_, *engine_);
    lastSeconds_ = window_->seconds();
}

// The engine goes before the window: its objects may hold GL resources.
DesktopRunner::~DesktopRunner() {
    input_.reset();
    engine_.reset();
}

void DesktopRunner::frame() {
    window_->pollEvents();
    const double now = window_->seconds();
    engine_->tick(now - lastSeconds_);
    lastSeconds_ = now;
    draw();
}

void DesktopRunner::run() {
    while (!window_->shouldClose()) {
        frame();
        present();
    }
}

void DesktopRunner::draw() {
    glViewport(0, 0, Screen::width(), Screen::height());
    glClearColor(0.16f, 0.20f, 0.27f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace engine
