#pragma once
#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"

namespace game {

// The logout confirmation; yes hands over to the host's logout.
class LogoutPanel final : public BasePanel {
public:
    engine::Ref<engine::Button> noBtn, yesBtn;

    static void fields(engine::FieldSet<LogoutPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;
    static void LogoutGame();
};

}  // namespace game
