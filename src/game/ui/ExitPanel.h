#pragma once
#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"

namespace game {

// The quit confirmation, on channels that want one (showExit); elsewhere
// asking for it quits at once.
class ExitPanel final : public BasePanel {
public:
    engine::Ref<engine::Button> noBtn, yesBtn;

    static void fields(engine::FieldSet<ExitPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override { BasePanel::HidePanel(std::move(cellBack)); }
    // Closes the dialog, if it is still there, and quits through the host.
    static void ExitGame();
};

}  // namespace game
