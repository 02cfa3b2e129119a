#pragma once
#include <optional>

#include "engine/core/Function.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/platform/MouseAsFinger.h"

struct GLFWwindow;

namespace engine {

class DesktopWindow;
class Engine;

// Feeds the window's keyboard, mouse and size into the engine: keys to the
// engine's keys, the mouse as the mouse and the first finger, the
// framebuffer size to the screen size that canvases follow.
class DesktopInput {
public:
    DesktopInput(DesktopWindow& window, Engine& engine);
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    // Sees every key press (GLFW key code) before the game does; answering
    // true keeps the press, and its release, from the game.
    Function<bool(int glfwKey)> interceptKey;

    // The engine's key for a GLFW key code, if the engine knows one.
    static std::optional<Key> engineKey(int glfwKey);

private:
    static DesktopInput& of(GLFWwindow* window);
    static void onKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void onCursor(GLFWwindow* window, double x, double y);
    static void onButton(GLFWwindow* window, int button, int action, int mods);
    static void onFramebufferSize(GLFWwindow* window, int width, int height);
    Vec2 toPixels(double x, double y) const;

    GLFWwindow* window_;
    Engine& engine_;
    MouseAsFinger mouse_;
};

}  // namespace engine
