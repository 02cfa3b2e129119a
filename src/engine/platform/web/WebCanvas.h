#pragma once
#include <memory>

namespace engine {

// The page's <canvas> with a WebGL 1 context made current (the OpenGL ES 2
// feature level the desktop window offers too). The page sizes the canvas;
// the engine's screen follows through WebInput's resize entry.
class WebCanvas {
public:
    // Nothing (and an error in the log) when the browser gives no WebGL.
    static std::unique_ptr<WebCanvas> open(const char* selector);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // The drawing buffer in pixels.
    int width() const;
    int height() const;

private:
    explicit WebCanvas(int context) : context_(context) {}
    int context_;
};

}  // namespace engine
