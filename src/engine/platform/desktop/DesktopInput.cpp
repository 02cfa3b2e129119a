/*
 * Translates GLFW's window events into engine input. GLFW calls plain functions, so the
 * constructor stores this object in the window's user pointer and the static callbacks fetch it
 * back through of(). Keys are mapped and queued in InputSystem, cursor and buttons pass through
 * the MouseAsFinger member, and size changes go to ScreenSettings. The window and the engine must
 * both outlive this object, which holds neither of them.
 */
#include "engine/platform/desktop/DesktopInput.h"

#include <GLFW/glfw3.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// Works only while Key numbers its letters, and its digits, without gaps and in the same order as
// GLFW.
Key offset(Key first, int by) { return static_cast<Key>(static_cast<int>(first) + by); }

}  // namespace

DesktopInput::DesktopInput(DesktopWindow& window, Engine& engine) : window_(window.handle()), engine_(engine) {
    // Comes before the callbacks are set and before the direct call below, since they reach this
    // object through the pointer.
    glfwSetWindowUserPointer(window_, this);
    glfwSetKeyCallback(window_, onKey);
    glfwSetCursorPosCallback(window_, onCursor);
    glfwSetMouseButtonCallback(window_, onButton);
    glfwSetFramebufferSizeCallback(window_, onFramebufferSize);
    // GLFW reports only changes of size, so the first size is passed on by hand.
    onFramebufferSize(window_, window.framebufferWidth(), window.framebufferHeight());
}

// Callbacks go first and the pointer last, so no event can arrive and find a null or dead object.
DesktopInput::~DesktopInput() {
    glfwSetKeyCallback(window_, nullptr);
    glfwSetCursorPosCallback(window_, nullptr);
    glfwSetMouseButtonCallback(window_, nullptr);
    glfwSetFramebufferSizeCallback(window_, nullptr);
    glfwSetWindowUserPointer(window_, nullptr);
}

std::optional<Key> DesktopInput::engineKey(int k) {
    // For example GLFW_KEY_C is 2 past GLFW_KEY_A and becomes the key 2 past Key::A.
    if (k >= GLFW_KEY_A && k <= GLFW_KEY_Z) return offset(Key::A, k - GLFW_KEY_A);
    if (k >= GLFW_KEY_0 && k <= GLFW_KEY_9) return offset(Key::Digit0, k - GLFW_KEY_0);
    switch (k) {
        case GLFW_KEY_LEFT_SHIFT: return Key::LeftShift;
        case GLFW_KEY_RIGHT_SHIFT: return Key::RightShift;
        case GLFW_KEY_LEFT_CONTROL: return Key::LeftControl;
        case GLFW_KEY_RIGHT_CONTROL: return Key::RightControl;
        case GLFW_KEY_LEFT_ALT: return Key::LeftAlt;
        case GLFW_KEY_RIGHT_ALT: return Key::RightAlt;
        case GLFW_KEY_UP: return Key::UpArrow;
        case GLFW_KEY_DOWN: return Key::DownArrow;
        case GLFW_KEY_LEFT: return Key::LeftArrow;
        case GLFW_KEY_RIGHT: return Key::RightArrow;
        case GLFW_KEY_ESCAPE: return Key::Escape;
        case GLFW_KEY_ENTER: return Key::Enter;
        case GLFW_KEY_KP_ENTER: return Key::Enter;
        case GLFW_KEY_SPACE: return Key::Space;
        case GLFW_KEY_TAB: return Key::Tab;
        case GLFW_KEY_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

DesktopInput& DesktopInput::of(GLFWwindow* window) { return *static_cast<DesktopInput*>(glfwGetWindowUserPointer(window)); }

void DesktopInput::onKey(GLFWwindow* window, int key, int, int action, int) {
    // A held key repeats in GLFW; dropping the repeats leaves the game one press and one release.
    if (action == GLFW_REPEAT) return;
    DesktopInput& self = of(window);
    if (action == GLFW_PRESS && self.interceptKey && self.interceptKey(key)) return;
    if (auto k = engineKey(key)) self.engine_.service<InputSystem>().queueKey(*k, action == GLFW_PRESS);
}

void DesktopInput::onCursor(GLFWwindow* window, double x, double y) {
    DesktopInput& self = of(window);
    self.mouse_.move(self.engine_.service<InputSystem>(), self.toPixels(x, y));
}

// GLFW numbers the buttons left, right, middle, as the engine does.
void DesktopInput::onButton(GLFWwindow* window, int button, int action, int) {
    DesktopInput& self = of(window);
    self.mouse_.button(self.engine_.service<InputSystem>(), button, action == GLFW_PRESS);
}

void DesktopInput::onFramebufferSize(GLFWwindow* window, int width, int height) {
    // A minimised window reports 0 x 0; the game keeps its last size.
    if (width < 1 || height < 1) return;
    of(window).engine_.service<ScreenSettings>().setSize(width, height);
}

// GLFW gives the cursor in screen coordinates, while the screen size is set in framebuffer pixels.
// With a 1280 x 720 window on a 2560 x 1440 framebuffer the factors are 2, so (100, 50) becomes
// (200, 100). A window side of 0 takes the factor 1 and avoids a division by zero.
Vec2 DesktopInput::toPixels(double x, double y) const {
    int ww = 0, wh = 0, fw = 0, fh = 0;
    glfwGetWindowSize(window_, &ww, &wh);
    glfwGetFramebufferSize(window_, &fw, &fh);
    const double sx = ww > 0 ? static_cast<double>(fw) / ww : 1.0;
    const double sy = wh > 0 ? static_cast<double>(fh) / wh : 1.0;
    return {static_cast<float>(x * sx), static_cast<float>(y * sy)};
}

}  // namespace engine
