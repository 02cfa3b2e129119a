/*
 * Takes payment for shop items and brings the coin counters up to date. The two steps are
 * separate: buyWithCoins changes only the store, and the caller refreshes the counters after a
 * purchase.
 */
#include "game/ui/CoinPurchase.h"

#include "engine/prefs/KeyValueStore.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/GunShopPanel.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PanelLinks.h"
#include "game/ui/ShopPanel.h"
#include "game/ui/SkinShopPanel.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

bool buyWithCoins(std::int32_t price, std::string_view ownershipKey) {
    BrawnManager& store = BrawnManager::Instance();
    // A balance equal to the price is enough: 500 coins buy an item for 500.
    if (store.Coins() < price) {
        openPanel("GetCoinsPanel");
        return false;
    }
    // The record first: taking the coins writes the whole store, record included.
    grantInt(ownershipKey, 1);
    store.DelCoins(price);
    return true;
}

namespace {

template <class Shop>
void refreshIfOpen(UIManagerK& ui) {
    // Asked first, so GetPanel is reached only for a shop that is registered; the main panel is
    // fetched without this test.
    if (!ui.isRegistered(UIManagerK::panelName(typeid(Shop)))) return;
    if (Shop* shop = ui.GetPanel<Shop>()) shop->ChangeCoins();
}

}  // namespace

void refreshCoinCounters() {
    UIManagerK& ui = UIManagerK::Instance();
    if (MainPanel* main = ui.GetPanel<MainPanel>()) main->ChangeCoins();
    refreshIfOpen<ShopPanel>(ui);
    refreshIfOpen<SkinShopPanel>(ui);
    refreshIfOpen<GunShopPanel>(ui);
}

}  // namespace game
