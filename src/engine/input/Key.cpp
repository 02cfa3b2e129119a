/*
 * Converts between keys and their names through one table indexed by the key's enum value. Name
 * lookup is a linear search; the reverse is a direct index.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// The order must match the enum: "0" sits at index 26, the value of Digit0. A key added to one
// needs the same place in the other.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "Escape", "Enter", "Space", "Tab", "Backspace"};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters because tolower is undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (sameIgnoringCase(kNames[static_cast<std::size_t>(i)], name)) return static_cast<Key>(i);
    return std::nullopt;
}

std::string_view keyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    // Key::Count and other values past the table give an empty view.
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace engine
