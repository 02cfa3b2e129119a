#include "engine/platform/web/WebHost.h"

#include <emscripten.h>

namespace engine {
namespace {

// 1 called, 0 no such function, -1 it threw (logged in the console).
EM_JS(int, callPageHost, (const char* method, const char* argument), {
    var host = Module['host'];
    var name = UTF8ToString(method);
    if (!host || typeof host[name] !== 'function') return 0;
    try {
        host[name](UTF8ToString(argument));
        return 1;
    } catch (e) {
        console.error('host ' + name + ' failed:', e);
        return -1;
    }
});

}  // namespace

bool WebHost::call(const std::string& method, const std::string& argument) {
    const int result = callPageHost(method.c_str(), argument.c_str());
    if (result < 0) throw HostError("the page's host failed in \"" + method + "\"");
    return result == 1;
}

}  // namespace engine

extern "C" {

// Module.sendMessage (WebModule.pre.js): the page's host talks back.
EMSCRIPTEN_KEEPALIVE void truck_receive(const char* object, const char* method, const char* payload) {
    if (engine::Engine::exists()) engine::HostBinding::receive(object, method, payload);
}
}
