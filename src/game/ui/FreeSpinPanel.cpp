#include "game/ui/FreeSpinPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/MainPanel.h"
#include "game/ui/UIManagerK.h"

namespace game {

void FreeSpinPanel::fields(engine::FieldSet<FreeSpinPanel>& f) {
    f.inherit<BasePanel>().field("closeBtn", &FreeSpinPanel::closeBtn);
}

void FreeSpinPanel::Init() {
    bindClick(*this, closeBtn.get(), [] { UIManagerK::Instance().HidePanel<FreeSpinPanel>(); });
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
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void FreeSpinPanel::Grant(const timedrewards::Reward& reward) {
    BrawnManager& wallet = BrawnManager::Instance();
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
