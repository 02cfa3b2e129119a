#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

// The size of the drawing surface in pixels. The platform sets it (window,
// browser canvas, --screen in the simulator); canvases follow its changes.
class ScreenSettings final : public EngineService {
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

    int width() const { return width_; }
    int height() const { return height_; }
    // Sizes below one pixel are refused with an error.
    void setSize(int width, int height);
    Event<int, int> resized;

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

// Static view for game code. UI world space is screen pixels with y up from
// the bottom-left corner; screen points (input, taps) have y down from the
// top-left corner.
struct Screen {
    static ScreenSettings& settings() { return Engine::current().service<ScreenSettings>(); }
    static int width() { return settings().width(); }
    static int height() { return settings().height(); }
    static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    static void setSize(int width, int height) { settings().setSize(width, height); }
    static Event<int, int>& resized() { return settings().resized; }

    static Vec3 screenToWorld(Vec2 screen) { return {screen.x, static_cast<float>(height()) - screen.y, 0}; }
    static Vec2 worldToScreen(Vec3 world) { return {world.x, static_cast<float>(height()) - world.y}; }
};

}  // namespace engine
