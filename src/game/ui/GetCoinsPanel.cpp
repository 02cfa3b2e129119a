/*
 * Offers coins for a reward video: the success callback pays them, refreshes the counters and
 * closes the offer.
 */
#include "game/ui/GetCoinsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/host/AdShow.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/CoinPurchase.h"
#include "game/ui/RewardVideo.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

void GetCoinsPanel::GetCoins() {
    requestRewardVideo(
        "Coins",
        [] {
            GrantLedger::Cause cause("GetCoinsPanel.GetCoins");
            BrawnManager::Instance().AddCoins(kCoinsPerVideo);
            refreshCoinCounters();
            UIManagerK::Instance().HidePanel<GetCoinsPanel>();
            // The amount is written out in both texts, so a change of kCoinsPerVideo must be
            // repeated here.
            AdShow::AdAlert("恭喜成功领取2000金币!", "Congratulations on successfully get 2000 coins!");
        },
        {"领取金币失败!", "Failed to collect coins!"});
}

ENGINE_REGISTER_COMPONENT(GetCoinsPanel);

}  // namespace game
