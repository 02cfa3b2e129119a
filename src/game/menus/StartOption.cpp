#include "game/menus/StartOption.h"

#include "game/level/Scenes.h"

namespace game {

std::optional<std::string_view> StartSceneFor(std::string_view option) {
    if (option == "menu") return SceneName(Scenes::SplashScreen);
    return std::nullopt;
}

}  // namespace game
