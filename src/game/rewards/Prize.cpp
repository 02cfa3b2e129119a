#include "game/rewards/Prize.h"

#include <string>

#include "engine/core/Log.h"
#include "game/progress/BrawnManager.h"
#include "game/rewards/PrizeFlight.h"
#include "game/ui/MainPanel.h"
#include "game/ui/TipsPanel.h"
#include "game/ui/UIManagerK.h"

namespace game {

void grantPrize(const Prize& prize) {
    if (!prize.logLine.empty()) engine::Log::info(std::string(prize.logLine));
    if (prize.kind == TipsPanel::kStamina) BrawnManager::Instance().AddBrawns(prize.count);
    else BrawnManager::Instance().AddCoins(prize.count);
}

void refreshMainCounters() {
    if (MainPanel* main = UIManagerK::Instance().GetPanel<MainPanel>()) {
        main->ChangeBrawn();
        main->ChangeCoins();
    }
}

void announcePrize(const Prize& prize, std::function<void()> taken) {
    TipsPanel* tips = UIManagerK::Instance().ShowPanel<TipsPanel>();
    if (!tips) return;
    const std::int32_t kind = prize.kind;
    tips->UpdateContext(kind, prize.count, [kind, taken = std::move(taken)] {
        if (TipsPanel* shown = UIManagerK::Instance().GetPanel<TipsPanel>(); shown && shown->image)
            flyPrizeToCounter(kind, *shown->image);
        refreshMainCounters();
        if (taken) taken();
    });
}

}  // namespace game
