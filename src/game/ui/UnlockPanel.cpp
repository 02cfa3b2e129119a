#include "game/ui/UnlockPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/host/AdShow.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/LevelPanel.h"
#include "game/audio/ButtonClicks.h"
#include "game/ui/RewardVideo.h"
#include "game/ui/UIManagerK.h"

namespace game {

void UnlockPanel::fields(engine::FieldSet<UnlockPanel>& f) {
    f.inherit<BasePanel>().field("unLockBtn", &UnlockPanel::unLockBtn).field("closeBtn", &UnlockPanel::closeBtn);
}

void UnlockPanel::Init() {
    bindClick(*this, closeBtn.get(), [] { UIManagerK::Instance().HidePanel<UnlockPanel>(); });
    // The click sounds before the video starts.
    engine::Ref<UnlockPanel> self = this;
    if (unLockBtn)
        unLockBtn->onClick.subscribe(*this, [self] {
            playClick();
            if (self) self->UnLockLevel();
        });
}

void UnlockPanel::ShowPanel() {
    PanelFadeIn();
    AdShow::AdCom();
}

void UnlockPanel::HidePanel(Callback cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void UnlockPanel::UnLockLevel() {
    requestRewardVideo(
        "unLock",
        [] {
            BrawnManager::Instance().Levels(LevelPanel::kLevelCount);
            UIManagerK& ui = UIManagerK::Instance();
            if (LevelPanel* levels = ui.GetPanel<LevelPanel>()) levels->SetUnLockingStatus();
            ui.HidePanel<UnlockPanel>();
            AdShow::AdAlert("恭喜成功解锁全部关卡!", "Congratulations! You have successfully unlocked all the levels!");
        },
        {"解锁关卡失败!", "Unlock level failed!"});
}

ENGINE_REGISTER_COMPONENT(UnlockPanel);

}  // namespace game
