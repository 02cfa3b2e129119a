#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

namespace game {

// A one-line message with OK; the caller shows the panel, then sets message.
class MsgPanel final : public BasePanel {
public:
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Button> okBtm;

    static void fields(engine::FieldSet<MsgPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override { BasePanel::HidePanel(std::move(cellBack)); }
};

}  // namespace game
