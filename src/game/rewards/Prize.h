#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Function.h"

namespace game {

// A prize of coins or stamina as the tips panel announces it.
struct Prize {
    std::int32_t kind;   // TipsPanel::kCoins or TipsPanel::kStamina
    std::int32_t count;
    std::string_view logLine;
};

// The ladder of small prizes that the wheel's sectors and the nine-grid's
// boxes share, by position: coins and stamina in turn, rising, and last
// the grid's big one. step runs from 0 to kLadderSteps - 1.
inline constexpr int kLadderSteps = 9;
const Prize& ladderPrize(int step);

// Logs the prize's line and adds it to the wallet, which saves at once.
void grantPrize(const Prize& prize);
// The main panel's stamina and coin counters show the wallet again.
void refreshMainCounters();
// Shows the tips panel with an already granted prize. When the player takes
// it, its icon flies to the counter it fills, the counters refresh, then
// taken runs (so taken captures only handles).
void announcePrize(const Prize& prize, engine::Function<void()> taken);

}  // namespace game
