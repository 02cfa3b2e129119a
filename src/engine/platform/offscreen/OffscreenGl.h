#pragma once
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <string>

namespace engine {

// An OpenGL ES 2 context drawing into an off-screen surface, from Mesa's
// software renderer: no window system, no display server (tests and
// benchmarks).
class OffscreenGl {
public:
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    // Empty when the context is current; else what failed.
    const std::string& error() const { return error_; }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
    std::string error_;
};

}  // namespace engine
