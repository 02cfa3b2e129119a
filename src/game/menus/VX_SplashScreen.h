#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "game/level/Scenes.h"

namespace game {

// The template menus' splash: stays WaitTime seconds of game time, then loads
// NextScene. Loads the save file first, so the sound setting holds at once.
class VX_SplashScreen final : public engine::Component {
public:
    Scenes NextScene = Scenes::MainMenu;
    float WaitTime = 2;

    static void fields(engine::FieldSet<VX_SplashScreen>& f);

protected:
    void start() override;
};

}  // namespace game
