#pragma once
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/desktop/DesktopInput.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/platform/desktop/Screenshot.h"
#include "engine/render/Renderer.h"

namespace engine {

// An engine in a window: its input from the window, its sound through
// OpenAL when there is a device, one tick and one drawing per window frame.
// The desktop game and the desktop smoke test run on it.
class DesktopRunner {
public:
    // Nothing when no window can be opened (the reason is in the log).
    static std::unique_ptr<DesktopRunner> open(const WindowDesc& window, EngineConfig config);
    ~DesktopRunner();

    Engine& engine() { return *engine_; }
    DesktopWindow& window() { return *window_; }
    DesktopInput& input() { return *input_; }
    Renderer& renderer() { return *renderer_; }

    // Takes the window's events, ticks the engine with the real time since
    // the last frame and draws it. The picture shows once present() swaps.
    void frame();
    // The same, ticking the given seconds instead of the real time since the
    // last frame: for pictures that must not depend on how fast the machine draws.
    void frame(double seconds);
    void present() { window_->swapBuffers(); }
    // The frame drawn last, before present() shows it.
    Pixels capture() const;
    // Frames until the window closes (or something asks it to).
    void run();

private:
    DesktopRunner(std::unique_ptr<DesktopWindow> window, EngineConfig config);

    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<DesktopInput> input_;
    std::unique_ptr<Renderer> renderer_;
    double lastSeconds_ = 0;
};

}  // namespace engine
