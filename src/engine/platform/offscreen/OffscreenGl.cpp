/*
 * Builds an OpenGL ES 2 context on a pbuffer through EGL's surfaceless platform. The constructor
 * goes step by step and stops at the first failure with a text in error_, so callers must look at
 * error() before drawing. Handles not reached keep their empty values, by which the destructor
 * knows what to release.
 */
#include "engine/platform/offscreen/OffscreenGl.h"

namespace engine {

OffscreenGl::OffscreenGl(int width, int height) {
    // An extension function, so it is looked up at run time and may be missing.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        error_ = "EGL cannot choose a platform";
        return;
    }
    display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
        error_ = "no surfaceless EGL display (is Mesa's libegl-mesa0 installed?)";
        return;
    }
    // The sizes are minimums, and the list ends with EGL_NONE.
    const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                 EGL_DEPTH_SIZE, 16, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no match is still a success for EGL, hence the look at count.
    if (!eglChooseConfig(display_, attributes, &config, 1, &count) || count < 1) {
        error_ = "no RGBA8 + depth pbuffer configuration";
        return;
    }
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, size);
    // eglCreateContext makes a context for the API bound at that moment, so this comes first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    if (surface_ == EGL_NO_SURFACE || context_ == EGL_NO_CONTEXT ||
        !eglMakeCurrent(display_, surface_, surface_, context_))
        error_ = "cannot make an OpenGL ES 2 context current";
}

OffscreenGl::~OffscreenGl() {
    if (display_ == EGL_NO_DISPLAY) return;
    // EGL puts off destroying a context or surface that is still current, so they are let go
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    // The display stays initialised: EGL displays live as long as the
    // process, and terminating one makes Mesa unload its driver while it
    // still holds allocations, which the leak checker then reports.
}

}  // namespace engine
