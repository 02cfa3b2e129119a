/*
 * Maps a start option to a scene name by exact, case-sensitive match, so "Menu" or an empty option
 * yields nothing.
 */
#include "game/menus/StartOption.h"

#include "game/level/Scenes.h"

namespace game {

std::optional<std::string_view> StartSceneFor(std::string_view option) {
    if (option == "menu") return SceneName(Scenes::SplashScreen);
    if (option == "cars") return SceneName(Scenes::PlayerSelection);
    if (option == "levels") return SceneName(Scenes::LevelSelection);
    return std::nullopt;
}

}  // namespace game
