/*
 * Offers an unlock for a watched video, by default all the levels. The unlock button runs the
 * callback left by offerInstead if there is one, and otherwise UnLockLevel. The reward callback
 * works through the managers and holds no pointer to this panel, which may be closed by the time
 * it runs.
 */
#include "game/ui/UnlockPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/host/AdShow.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LanguageTextComponent.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/LevelPanel.h"
#include "game/audio/ButtonClicks.h"
#include "game/ui/RewardVideo.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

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
            if (!self) return;
            // Looked up at the press and not at binding, because Init may run before offerInstead
            // has set the callback.
            if (self->offered_) self->offered_();
            else self->UnLockLevel();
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

namespace {

// Both texts are replaced before the current language is applied again, so that the new ones are
// there to be shown. An object that is missing or has no language component is skipped.
void retext(engine::GameObject* object, AlertText text) {
    auto* language = object ? object->getComponent<LanguageTextComponent>() : nullptr;
    if (!language) return;
    language->ChineseText = text.chinese;
    language->EnglishText = text.english;
    language->ChangLanguage(LanguageManager::mLanguage());
}

}  // namespace

// An empty unlock changes the texts but leaves the button with the levels.
void UnlockPanel::offerInstead(Callback unlock, AlertText title, AlertText hint) {
    offered_ = std::move(unlock);
    engine::GameObject* ribbon = gameObject().findDescendant("Title");
    // Searched below the ribbon, since "Text" is a common name and a search from the panel's root
    // could meet another one first.
    retext(ribbon ? ribbon->findDescendant("Text") : nullptr, title);
    retext(gameObject().findDescendant("Hint"), hint);
}

void UnlockPanel::UnLockLevel() {
    requestRewardVideo(
        "unLock",
        [] {
            GrantLedger::Cause cause("UnlockPanel.UnLockLevel");
            BrawnManager::Instance().Levels(LevelPanel::kLevelCount);
            UIManagerK& ui = UIManagerK::Instance();
            // GetPanel makes the level panel, switched off, when there is none.
            if (LevelPanel* levels = ui.GetPanel<LevelPanel>()) levels->SetUnLockingStatus();
            ui.HidePanel<UnlockPanel>();
            AdShow::AdAlert("恭喜成功解锁全部关卡!", "Congratulations! You have successfully unlocked all the levels!");
        },
        {"解锁关卡失败!", "Unlock level failed!"});
}

ENGINE_REGISTER_COMPONENT(UnlockPanel);

}  // namespace game
