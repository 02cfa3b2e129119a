/*
 * Checks the fixed mapping from GLFW key codes to engine keys, first with a table of pairs and
 * then with codes that must map to nothing.
 */
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "engine/platform/desktop/DesktopInput.h"

namespace {

using engine::DesktopInput;
using engine::Key;

TEST(DesktopKeysTest, WindowKeysBecomeTheEnginesKeys) {
    const std::vector<std::pair<int, Key>> cases = {
        {GLFW_KEY_A, Key::A},           {GLFW_KEY_W, Key::W},           {GLFW_KEY_Z, Key::Z},
        {GLFW_KEY_0, Key::Digit0},      {GLFW_KEY_9, Key::Digit9},      {GLFW_KEY_LEFT_SHIFT, Key::LeftShift},
        {GLFW_KEY_RIGHT_CONTROL, Key::RightControl},                    {GLFW_KEY_UP, Key::UpArrow},
        {GLFW_KEY_LEFT, Key::LeftArrow}, {GLFW_KEY_ESCAPE, Key::Escape}, {GLFW_KEY_KP_ENTER, Key::Enter},
        {GLFW_KEY_SPACE, Key::Space},   {GLFW_KEY_BACKSPACE, Key::Backspace},
    };
    for (const auto& [glfw, key] : cases) EXPECT_EQ(DesktopInput::engineKey(glfw), key) << glfw;
    // An unmapped code gives a result that tests false, not some default key. Keypad 5 belongs
    // here although keypad Enter above does map.
    for (int unknown : {GLFW_KEY_F1, GLFW_KEY_F12, GLFW_KEY_KP_5, GLFW_KEY_UNKNOWN})
        EXPECT_FALSE(DesktopInput::engineKey(unknown)) << unknown;
}

}  // namespace
