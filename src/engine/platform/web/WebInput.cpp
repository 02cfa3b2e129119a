// Entries the page calls with its pointer, keyboard and canvas-size events
// (web/page.js). Each takes effect on the running engine at the input step
// of the next frame; before the engine exists they are ignored.
#include <emscripten.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/MouseAsFinger.h"
#include "engine/ui/Screen.h"

namespace {

engine::MouseAsFinger mouse;

}  // namespace

extern "C" {

// action: 0 down, 1 move, 2 up, 3 cancel. The mouse goes through as the
// mouse and the first finger; touch fingers keep the page's ids (1 and up).
EMSCRIPTEN_KEEPALIVE void truck_pointer(int action, int id, float x, float y, int isMouse) {
    if (!engine::Engine::exists() || action < 0 || action > 3) return;
    auto& input = engine::InputSystem::current();
    const engine::Vec2 at{x, y};
    if (!isMouse) {
        input.queueTouch(static_cast<engine::TouchAction>(action), id, at);
        return;
    }
    mouse.move(input, at);
    if (action == 0 || action >= 2) mouse.button(input, 0, action == 0);
}

// The engine's key names ("W", "LeftShift", "UpArrow", "0" ...).
EMSCRIPTEN_KEEPALIVE void truck_key(const char* name, int down) {
    if (!engine::Engine::exists()) return;
    if (auto key = engine::keyFromName(name)) engine::InputSystem::current().queueKey(*key, down != 0);
}

// The canvas's drawing-buffer size in pixels.
EMSCRIPTEN_KEEPALIVE void truck_resize(int width, int height) {
    if (engine::Engine::exists()) engine::Screen::setSize(width, height);
}
}
