#pragma once
#include <optional>
#include <string_view>

namespace game {

// The scene a program opens first for its start option ("--start NAME", the
// page's "?start=NAME"): "menu" is the template menus' splash. Nothing for
// an unknown name. "cars" and "levels" open the car and level selections
// directly (to look at them).
std::optional<std::string_view> StartSceneFor(std::string_view option);

inline constexpr std::string_view kStartOptions = "menu, cars or levels";

}  // namespace game
