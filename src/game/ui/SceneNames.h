#pragma once

namespace game {

// The scenes of the panel interface, by the names the build list gives them.
struct SceneNames {
    static constexpr const char* Main = "MainScene";
    static constexpr const char* Load = "LoadScene";
    static constexpr const char* LoadHome = "LoadHomeScene";
    static constexpr const char* Gameplay = "Gameplay";
};

}  // namespace game
