/*
 * Holds the shared prize ladder and the steps that pay and announce a prize. grantPrize fills the
 * wallet, and announcePrize only displays, so callers must grant first. The main panel's counters
 * are refreshed when the player takes the prize.
 */
#include "game/rewards/Prize.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/progress/BrawnManager.h"
#include "game/rewards/PrizeFlight.h"
#include "game/ui/MainPanel.h"
#include "game/ui/TipsPanel.h"
#include "game/ui/UIManagerK.h"

namespace game {

namespace {

constexpr Prize kLadder[kLadderSteps] = {
    {TipsPanel::kCoins, 100, "奖励100金币"}, {TipsPanel::kStamina, 1, "奖励1体力"},
    {TipsPanel::kCoins, 200, "奖励200金币"}, {TipsPanel::kStamina, 2, "奖励2体力"},
    {TipsPanel::kCoins, 300, "奖励300金币"}, {TipsPanel::kStamina, 3, "奖励3体力"},
    {TipsPanel::kCoins, 400, "奖励400金币"}, {TipsPanel::kStamina, 4, "奖励4体力"},
    {TipsPanel::kCoins, 2000, "奖励2000金币"},
};

}  // namespace

// An out-of-range step lands on the nearest end: -1 gives the 100 coins of step 0, and 12 gives
// the 2000 coins of step 8.
const Prize& ladderPrize(int step) { return kLadder[std::clamp(step, 0, kLadderSteps - 1)]; }

void grantPrize(const Prize& prize) {
    if (!prize.logLine.empty()) engine::Log::info(std::string(prize.logLine));
    // A kind other than kStamina is paid as coins.
    if (prize.kind == TipsPanel::kStamina) BrawnManager::Instance().AddBrawns(prize.count);
    else BrawnManager::Instance().AddCoins(prize.count);
}

void refreshMainCounters() {
    if (MainPanel* main = UIManagerK::Instance().GetPanel<MainPanel>()) {
        main->ChangeBrawn();
        main->ChangeCoins();
    }
}

void announcePrize(const Prize& prize, engine::Function<void()> taken) {
    TipsPanel* tips = UIManagerK::Instance().ShowPanel<TipsPanel>();
    if (!tips) return;
    const std::int32_t kind = prize.kind;
    // The kind is copied, so prize need not outlive this call. If the tips panel could not be
    // shown, taken never runs.
    tips->UpdateContext(kind, prize.count, [kind, taken = std::move(taken)] {
        if (TipsPanel* shown = UIManagerK::Instance().GetPanel<TipsPanel>(); shown && shown->image)
            flyPrizeToCounter(kind, *shown->image);
        refreshMainCounters();
        if (taken) taken();
    });
}

}  // namespace game
