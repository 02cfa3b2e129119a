#pragma once
#include <memory>
#include <string>

struct GLFWwindow;

namespace engine {

struct WindowDesc {
    std::string title = "Truck";
    int width = 1280;  // in screen coordinates
    int height = 720;
    bool visible = true;  // hidden windows still render (tests, screenshots)
    bool vsync = true;
};

// A resizable GLFW window with an OpenGL ES 2 context made current, the
// feature level the browser's WebGL 1 offers too.
class DesktopWindow {
public:
    // Nothing (and an error in the log) when no display or context is there.
    static std::unique_ptr<DesktopWindow> open(const WindowDesc& desc);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    bool shouldClose() const;
    void requestClose();
    void pollEvents();
    void swapBuffers();
    // Drawing surface in pixels (differs from the window size on HiDPI screens).
    int framebufferWidth() const;
    int framebufferHeight() const;
    // Seconds since the window opened, from a monotonic clock.
    double seconds() const;
    GLFWwindow* handle() const { return window_; }

private:
    explicit DesktopWindow(GLFWwindow* window) : window_(window) {}
    GLFWwindow* window_;
};

}  // namespace engine
