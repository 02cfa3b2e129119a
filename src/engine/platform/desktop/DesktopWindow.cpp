/*
 * Wraps GLFW's start, one window and GLFW's end in a single object. open() starts the library,
 * asks for an OpenGL ES 2 context and makes it current on the calling thread; the destructor
 * undoes both. The other methods pass straight to GLFW.
 */
#include "engine/platform/desktop/DesktopWindow.h"

#include <GLFW/glfw3.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

void logGlfwError(int code, const char* description) {
    Log::error("GLFW error " + std::to_string(code) + ": " + (description ? description : ""));
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(const WindowDesc& desc) {
    // GLFW allows this before glfwInit, and only so are failures of glfwInit itself logged with
    // their reason.
    glfwSetErrorCallback(logGlfwError);
    if (!glfwInit()) {
        Log::error("Window: no display to open a window on");
        return nullptr;
    }
    // Hints stay set between windows, so they start from the defaults.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, desc.visible ? GLFW_TRUE : GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(desc.width, desc.height, desc.title.c_str(), nullptr, nullptr);
    if (!window) {
        Log::error("Window: no OpenGL ES 2 context");
        // No object exists yet whose destructor would end GLFW.
        glfwTerminate();
        return nullptr;
    }
    glfwMakeContextCurrent(window);
    // The swap interval belongs to the current context, so this must follow
    // glfwMakeContextCurrent. With 1 a swap waits for the screen's refresh, with 0 it does not
    // wait.
    glfwSwapInterval(desc.vsync ? 1 : 0);
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(window));
}

DesktopWindow::~DesktopWindow() {
    glfwDestroyWindow(window_);
    // Ends GLFW for the whole process, and with it any other window still open.
    glfwTerminate();
}

bool DesktopWindow::shouldClose() const { return glfwWindowShouldClose(window_); }
void DesktopWindow::requestClose() { glfwSetWindowShouldClose(window_, GLFW_TRUE); }
void DesktopWindow::pollEvents() { glfwPollEvents(); }
void DesktopWindow::swapBuffers() { glfwSwapBuffers(window_); }
double DesktopWindow::seconds() const { return glfwGetTime(); }

int DesktopWindow::framebufferWidth() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(window_, &w, &h);
    return w;
}

int DesktopWindow::framebufferHeight() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(window_, &w, &h);
    return h;
}

}  // namespace engine
