// The page's host talks back to the game through this entry (see
// WebModule.pre.js: Module.sendMessage).
#include <emscripten.h>

#include "engine/core/Engine.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE void truck_receive(const char* object, const char* method, const char* payload) {
    if (engine::Engine::exists()) engine::Engine::current().messages().send(object, method, payload);
}
}
