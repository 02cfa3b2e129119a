#pragma once
#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"
#include "game/ui/RewardVideo.h"

namespace game {

// Every level unlocked for a watched video, unless its opener offers
// something else instead (offerInstead).
class UnlockPanel final : public BasePanel {
public:
    engine::Ref<engine::Button> unLockBtn, closeBtn;

    static void fields(engine::FieldSet<UnlockPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;
    void UnLockLevel();
    // The unlock button runs unlock instead, under this title and hint.
    void offerInstead(Callback unlock, AlertText title, AlertText hint);

private:
    Callback offered_;
};

}  // namespace game
