#include "engine/platform/web/WindowUrlOpener.h"

#include <emscripten.h>

namespace engine {
namespace {

// A tap reaches the game in the next animation frame, well within the
// browser's grace period for opening a window after a tap.
EM_JS(void, openInPage, (const char* url), {
    if (typeof window === 'undefined') return;
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
});

}  // namespace

void WindowUrlOpener::open(const std::string& url) { openInPage(url.c_str()); }

}  // namespace engine
