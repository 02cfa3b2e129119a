#pragma once
#include "game/ui/LevelExitPanel.h"

namespace game {

// The level lost: try again or go home.
class LostPanel final : public LevelExitPanel {
public:
    static void fields(engine::FieldSet<LostPanel>& f) { f.inherit<LevelExitPanel>(); }

    void Init() override { bindExits(); }
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;
};

}  // namespace game
