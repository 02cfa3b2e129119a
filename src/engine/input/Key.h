#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys the game and the tools use. Letters and digits are in order,
// so a name maps to them by arithmetic.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Escape, Enter, Space, Tab, Backspace,
    Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// "W", "LeftShift", "UpArrow", "Enter", "0" ...; letter case is ignored.
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

}  // namespace engine
