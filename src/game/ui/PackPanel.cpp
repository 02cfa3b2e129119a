/*
 * Offers the gift pack and grants it once. A click goes through GetPackReward to
 * requestRewardVideo, whose reward callback runs GetAllReward. The number stored under
 * SavePackGetState decides both whether the grant happens and whether the take button shows.
 */
#include "game/ui/PackPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/MainPanel.h"
#include "game/ui/RewardVideo.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

using engine::Prefs;

void PackPanel::fields(engine::FieldSet<PackPanel>& f) {
    f.inherit<BasePanel>()
        .field("closeBtn", &PackPanel::closeBtn)
        .field("getPackBtn", &PackPanel::getPackBtn)
        .field("itemSprite", &PackPanel::itemSprite)
        .field("SavePackGetState", &PackPanel::SavePackGetState);
}

void PackPanel::Init() {
    bindClick(*this, closeBtn.get(), [] { UIManagerK::Instance().HidePanel<PackPanel>(); });
    engine::Ref<PackPanel> self = this;
    bindClick(*this, getPackBtn.get(), [self] {
        if (self) self->GetPackReward();
    });
    showTakeButton();
}

void PackPanel::ShowPanel() {
    BasePanel::ShowPanel();
    // Read again at each showing, because the pack may have been taken since Init.
    showTakeButton();
    AdShow::AdCom();
}

void PackPanel::HidePanel(Callback cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

// A missing entry reads as 0 and shows the button; the 1 written by GetAllReward hides it.
void PackPanel::showTakeButton() {
    if (getPackBtn) getPackBtn->gameObject().setActive(Prefs::getInt(SavePackGetState, 0) <= 0);
}

void PackPanel::GetPackReward() {
    engine::Log::info("获得礼包");
    requestRewardVideo(
        "GetPackItem",
        [key = SavePackGetState] {
            // The callback holds a copy of the key and no panel, so the grant does not depend on
            // this panel still existing; only the button refresh below looks for it. False means
            // the pack had been taken before, and nothing needs refreshing.
            if (!GetAllReward(key)) return;
            UIManagerK& ui = UIManagerK::Instance();
            if (ui.isRegistered("PackPanel"))
                if (PackPanel* pack = ui.GetPanel<PackPanel>()) pack->showTakeButton();
        },
        {"获得礼包奖励失败!", "Failed to obtain Package!"});
}

bool PackPanel::GetAllReward(const std::string& stateKey) {
    GrantLedger::Cause cause("PackPanel.GetAllReward");
    // A second answer (two requests, one pack) finds it taken.
    if (Prefs::getInt(stateKey, 0) > 0) {
        engine::Log::info("礼包已领取");
        return false;
    }
    // The flag goes into the same save as the grant.
    grantInt(stateKey, 1);
    // Coins come first in this call and stamina second: 2000 and 10 are added to what the player
    // has.
    BrawnManager::Instance().AddCoinsAndBrawns(kPackCoins, kPackBrawns);
    UIManagerK& ui = UIManagerK::Instance();
    // The home screen does not follow BrawnManager by itself, so both counters are refreshed here,
    // if there is a MainPanel.
    if (MainPanel* main = ui.GetPanel<MainPanel>()) {
        main->ChangeBrawn();
        main->ChangeCoins();
    }
    return true;
}

ENGINE_REGISTER_COMPONENT(PackPanel);

}  // namespace game
