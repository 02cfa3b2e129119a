/*
 * Offers stamina for a reward video: the success callback pays the points, updates the main
 * panel's counter, closes this offer and shows a message.
 */
#include "game/ui/BrawnPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/host/AdShow.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/MainPanel.h"
#include "game/ui/RewardVideo.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

void BrawnPanel::GetBrawn() {
    requestRewardVideo(
        "Brawns",
        [] {
            // A named object, so it lasts to the end of the callback and spans the AddBrawns call.
            GrantLedger::Cause cause("BrawnPanel.GetBrawn");
            BrawnManager::Instance().AddBrawns(kBrawnsPerVideo);
            UIManagerK& ui = UIManagerK::Instance();
            if (MainPanel* main = ui.GetPanel<MainPanel>()) main->ChangeBrawn();
            ui.HidePanel<BrawnPanel>();
            AdShow::AdAlert("恭喜成功领取10体力!", "Congratulations on successfully get 10 brawns!");
        },
        {"领取体力失败!", "Failed to collect brawns!"});
}

ENGINE_REGISTER_COMPONENT(BrawnPanel);

}  // namespace game
