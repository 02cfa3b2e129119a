#pragma once
#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"

namespace game {

// Every level unlocked for a watched video.
class UnlockPanel final : public BasePanel {
public:
    engine::Ref<engine::Button> unLockBtn, closeBtn;

    static void fields(engine::FieldSet<UnlockPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;
    void UnLockLevel();
};

}  // namespace game
