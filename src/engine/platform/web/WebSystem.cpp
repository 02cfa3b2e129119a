// Browser (and Node for the wasm unit tests): the data folder lives at /data,
// which the page mounts on IndexedDB; the language is the browser's.
#include <emscripten.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine::platform {
namespace {

EM_JS(char*, browserLanguage, (), {
    var lang = (typeof navigator !== 'undefined' && navigator.language) ? navigator.language : "";
    return allocateUTF8(lang);
});

// The page sets Module.persistFiles to flush /data to IndexedDB.
EM_JS(void, flushToBrowserStorage, (), {
    if (Module['persistFiles']) Module['persistFiles']();
});

EM_JS(void, tellPageMilestone, (const char* name), {
    if (Module['onMilestone']) Module['onMilestone'](UTF8ToString(name));
});

EM_JS(int, inPage, (), { return typeof document !== 'undefined' ? 1 : 0; });

}  // namespace

std::filesystem::path defaultDataFolder() {
    std::filesystem::path folder = "/data";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::error("data folder /data cannot be created: " + ec.message());
    return folder;
}

std::string systemLanguage() {
    char* lang = browserLanguage();
    std::string out = lang ? lang : "";
    free(lang);
    return out;
}

void persistFiles() { flushToBrowserStorage(); }

void reportMilestone(const char* name) { tellPageMilestone(name); }

// The web build's unit tests run under Node, with no page to send touches:
// there they are the native build's.
bool isBrowserBuild() {
    static const bool page = inPage() != 0;
    return page;
}

}  // namespace engine::platform
