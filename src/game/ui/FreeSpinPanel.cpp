/*
 * Links a timed-reward wheel to the wallet and to the reward video. Init subscribes to the wheel's
 * claims and passes each to Grant, which pays by unit and refreshes the main panel's counters. The
 * video button takes another path: SpinForVideo requests the video, and its success callback finds
 * the panel again and tells the RewardedSpin inside it.
 */
#include "game/ui/FreeSpinPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/progress/BrawnManager.h"
#include "game/rewards/RewardedSpin.h"
#include "game/ui/MainPanel.h"
#include "game/ui/RewardVideo.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

void FreeSpinPanel::fields(engine::FieldSet<FreeSpinPanel>& f) {
    f.inherit<BasePanel>().field("closeBtn", &FreeSpinPanel::closeBtn).field("spinVideoBtn", &FreeSpinPanel::spinVideoBtn);
}

void FreeSpinPanel::Init() {
    bindClick(*this, closeBtn.get(), [] { UIManagerK::Instance().HidePanel<FreeSpinPanel>(); });
    engine::Ref<FreeSpinPanel> self = this;
    bindClick(*this, spinVideoBtn.get(), [self] {
        if (self) self->SpinForVideo();
    });
    // Grant is static, so the claim handler needs no pointer to the panel.
    if (auto* rewards = gameObject().getComponentInChildren<timedrewards::TimedRewards>(true))
        rewards->onClaim.subscribe(*this, [](const timedrewards::Reward& reward) { Grant(reward); });
    else
        engine::Log::error(gameObject().path() + " (FreeSpinPanel): no timed rewards in the panel");
}

void FreeSpinPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom();
}

void FreeSpinPanel::HidePanel(Callback cellBack) {
    // The base call only starts the fade-out, so AdHome below runs at once and doesn't wait for
    // the panel to disappear.
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void FreeSpinPanel::SpinForVideo() {
    requestRewardVideo(
        "FreeSpin",
        [] {
            // Looked up when the video ends rather than captured at the click, since the panel may
            // have closed in between.
            if (FreeSpinPanel* panel = UIManagerK::Instance().GetPanel<FreeSpinPanel>()) panel->VideoWatched();
        },
        {"观看完整视频才能再转一次!", "Watch the whole video to spin again!"});
}

void FreeSpinPanel::VideoWatched() {
    if (auto* hook = gameObject().getComponentInChildren<RewardedSpin>(true)) hook->RewardedVideoCompleted();
    else engine::Log::error(gameObject().path() + " (FreeSpinPanel): no rewarded spin in the panel");
}

void FreeSpinPanel::Grant(const timedrewards::Reward& reward) {
    GrantLedger::Cause cause("FreeSpinPanel.Grant");
    BrawnManager& wallet = BrawnManager::Instance();
    // The unit alone picks the counter: 5 in kStaminaUnit goes to AddBrawns, 500 in kCoinsUnit to
    // AddCoins. An unknown unit pays nothing and returns before the refresh, so a new kind of
    // prize needs its own branch here.
    if (reward.unit == kCoinsUnit) wallet.AddCoins(reward.reward);
    else if (reward.unit == kStaminaUnit) wallet.AddBrawns(reward.reward);
    else {
        engine::Log::error("FreeSpinPanel: a prize in unknown unit \"" + reward.unit + "\"");
        return;
    }
    if (MainPanel* main = UIManagerK::Instance().GetPanel<MainPanel>()) {
        main->ChangeCoins();
        main->ChangeBrawn();
    }
}

ENGINE_REGISTER_COMPONENT(FreeSpinPanel);

}  // namespace game
