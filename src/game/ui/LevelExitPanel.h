#pragma once
#include <cstdint>

#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"

namespace game {

// What the pause, win and lose panels share: the ways out of a running
// level, always through a loading scene. Playing a level again or the next
// one costs a point of stamina; going home is free.
class LevelExitPanel : public BasePanel {
public:
    static constexpr std::int32_t LevelCount = 10;

    engine::Ref<engine::Button> restartBtn, homeBtn;

    static void fields(engine::FieldSet<LevelExitPanel>& f);

    // The level tempLevelId again.
    void Restart();
    void GoHome();

protected:
    // Binds restartBtn and homeBtn.
    void bindExits();
    // Time scale 1, then for a point of stamina into level through
    // "LoadScene"; without stamina the stamina panel opens instead and this
    // panel stays.
    void playLevel(std::int32_t level);

private:
    // A way out was taken: the scene load is pending and the panel is still
    // under the finger until the loading screen covers it.
    bool leaving_ = false;
};

}  // namespace game
