/*
 * Draws a row from a prize table, pays it, and then shows it on the tips panel. The prize is in
 * the wallet before the panel is asked for, so taking it there only moves pictures and refreshes
 * counters. The take looks its panels up again when it runs, because they may have changed since
 * the draw.
 */
#include "game/rewards/LuckyBagPrizes.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/progress/BrawnManager.h"
#include "game/rewards/PrizeFlight.h"
#include "game/ui/MainPanel.h"
#include "game/ui/TipsPanel.h"
#include "game/ui/UIManagerK.h"

namespace game {

namespace {

constexpr std::array<LuckyBagPrize, 7> kLuckyBag{{
    {"奖励100金币", 100, 0},
    {"奖励1体力", 0, 1},
    {"奖励200金币", 200, 0},
    {"奖励2体力", 0, 2},
    {"奖励300金币", 300, 0},
    {"奖励3体力", 0, 3},
    {"奖励400金币", 400, 0},
}};

// The six drawn rows hold each amount from 1 to 3 twice, so each comes up one time in three.
constexpr std::array<LuckyBagPrize, 7> kApology{{
    {"奖励1体力", 0, 1},
    {"奖励1体力", 0, 1},
    {"奖励2体力", 0, 2},
    {"奖励2体力", 0, 2},
    {"奖励3体力", 0, 3},
    {"奖励3体力", 0, 3},
    {"奖励4体力", 0, 4},
}};

void refreshMainPanel() {
    if (MainPanel* main = UIManagerK::Instance().GetPanel<MainPanel>()) {
        main->ChangeBrawn();
        main->ChangeCoins();
    }
}

// The take of the tips panel: the prize flies to its counter when the main
// panel is on screen, and the counters show the new balance.
engine::Function<void()> takePrize(bool coins) {
    return [coins] {
        UIManagerK& ui = UIManagerK::Instance();
        TipsPanel* tips = ui.isRegistered("TipsPanel") ? ui.GetPanel<TipsPanel>() : nullptr;
        MainPanel* main = ui.isRegistered("MainPanel") ? ui.GetPanel<MainPanel>() : nullptr;
        // Without a visible counter there is nowhere to fly to, and the counters refresh at once;
        // otherwise they refresh when the last copy lands.
        engine::Button* counter = main ? (coins ? main->coinsBtn : main->brawnBtn).get() : nullptr;
        if (tips && tips->image && counter && counter->gameObject().activeInHierarchy())
            flyPrizeToCounter(*tips->image, counter->gameObject(), refreshMainPanel);
        else
            refreshMainPanel();
    };
}

}  // namespace

std::span<const LuckyBagPrize> luckyBagPrizes() { return kLuckyBag; }
std::span<const LuckyBagPrize> apologyPrizes() { return kApology; }

int drawPrizeRow() { return engine::Engine::current().random().range(0, kDrawnRows); }

void grantLuckyBagPrize(std::span<const LuckyBagPrize> table) {
    // table needs at least kDrawnRows rows, because the drawn index is not checked against its
    // size.
    const LuckyBagPrize& prize = table[static_cast<std::size_t>(drawPrizeRow())];
    engine::Log::info(std::string(prize.logLine));
    BrawnManager& store = BrawnManager::Instance();
    if (prize.coins > 0) store.AddCoins(prize.coins);
    if (prize.stamina > 0) store.AddBrawns(prize.stamina);
    TipsPanel* tips = UIManagerK::Instance().ShowPanel<TipsPanel>();
    if (!tips) return;
    // A row should fill either coins or stamina: one with both would pay both but announce the
    // coins alone.
    if (prize.coins > 0) tips->UpdateContext(TipsPanel::kCoins, prize.coins, takePrize(true));
    else tips->UpdateContext(TipsPanel::kStamina, prize.stamina, takePrize(false));
}

}  // namespace game
