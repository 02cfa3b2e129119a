#pragma once
#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"

namespace game {

// An offer to open the host's side card view (the platform's sidebar entry).
class SidebarPanel final : public BasePanel {
public:
    engine::Ref<engine::Button> okBtm, closeBtn;

    static void fields(engine::FieldSet<SidebarPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override { BasePanel::HidePanel(std::move(cellBack)); }
};

}  // namespace game
