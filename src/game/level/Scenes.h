#pragma once
#include <cstdint>
#include <string_view>

#include "engine/assets/FieldSet.h"

namespace game {

// Scenes loaded by name from these values: the name is the value's name.
enum class Scenes : std::int32_t { SplashScreen = 0, MainMenu = 1, LevelSelection = 2, PlayerSelection = 3, Gameplay = 4 };

// The scene name of a value; empty for a number outside the enumeration
// (assets may give one).
std::string_view SceneName(Scenes scene);

}  // namespace game

template <>
struct engine::EnumNames<game::Scenes> {
    static constexpr bool defined = true;
    static constexpr const char* names[] = {"SplashScreen", "MainMenu", "LevelSelection", "PlayerSelection",
                                            "Gameplay"};
};
