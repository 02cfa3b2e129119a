#pragma once
#include "game/ui/LevelExitPanel.h"

namespace game {

// The level paused: the game runs at a hundredth of its speed behind it.
class PausePanel final : public LevelExitPanel {
public:
    static constexpr float PausedTimeScale = 0.01f;

    engine::Ref<engine::Button> resumeBtn;

    static void fields(engine::FieldSet<PausePanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;
    // Hides this panel; the level runs on at normal speed.
    void Resume();
};

}  // namespace game
