// Entries the page calls with its keyboard and canvas-size events
// (web/page.js; its touches go to the game as messages). Each takes effect
// on the running engine at the input step of the next frame; before the
// engine exists they are ignored.
#include <emscripten.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Screen.h"

extern "C" {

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
