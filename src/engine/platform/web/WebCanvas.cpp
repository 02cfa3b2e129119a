#include "engine/platform/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<WebCanvas> WebCanvas::open(const char* selector) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;  // the game covers the page
    // Multisampling triples the context's cost on software GL and phones; drawing
    // at up to two device pixels per CSS pixel keeps edges fine.
    attributes.antialias = false;
    attributes.majorVersion = 1;
    // Enabling every extension costs ~40 ms on software GL; drawing code asks
    // for the few it uses (emscripten_webgl_enable_extension).
    attributes.enableExtensionsByDefault = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector, &attributes);
    if (context <= 0) {
        Log::error("WebGL: no context on " + std::string(selector));
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    return std::unique_ptr<WebCanvas>(new WebCanvas(static_cast<int>(context)));
}

WebCanvas::~WebCanvas() { emscripten_webgl_destroy_context(context_); }

int WebCanvas::width() const {
    int w = 0, h = 0;
    emscripten_webgl_get_drawing_buffer_size(context_, &w, &h);
    return w;
}

int WebCanvas::height() const {
    int w = 0, h = 0;
    emscripten_webgl_get_drawing_buffer_size(context_, &w, &h);
    return h;
}

}  // namespace engine
