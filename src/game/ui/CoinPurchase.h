#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// Pays price from the coins and stores ownershipKey = 1 in the same write of
// the store, so no crash keeps the coins without the item or the item
// without its price. Short of coins: opens the coin offer, buys nothing and
// returns false.
bool buyWithCoins(std::int32_t price, std::string_view ownershipKey);

// Every coin counter on screen shows the balance again: the main panel's
// (made hidden when it is closed, so it opens up to date) and those of the
// shops that are open.
void refreshCoinCounters();

}  // namespace game
