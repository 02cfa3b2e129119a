#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

// One row of a lucky bag's prize table: its log line and what it grants.
struct LuckyBagPrize {
    std::string_view logLine;
    std::int32_t coins = 0;
    std::int32_t stamina = 0;
};

// The lucky bag's and the rain's table, and the apology bag's (stamina
// only). Rows are drawn from the first kDrawnRows: the last row of each
// table is never drawn.
std::span<const LuckyBagPrize> luckyBagPrizes();
std::span<const LuckyBagPrize> apologyPrizes();
inline constexpr int kDrawnRows = 6;

// The row the engine's random source picks (uniform over the drawn rows).
int drawPrizeRow();

// Draws a row of table, logs and grants it, and announces it on the tips
// panel, whose take refreshes the main panel's counters. Reaches everything
// afresh, so it may run long after the panel that asked is gone.
void grantLuckyBagPrize(std::span<const LuckyBagPrize> table);

}  // namespace game
