/*
 * Sells skins for coins and lets the player put an owned one on. The stored states decide
 * everything and the entries just mirror them: a press on an entry's button looks this panel up
 * and calls Buy or Use, which changes the store and then runs RefItem to copy the states back onto
 * the entries. Init binds the panel's own buttons and fills the first display.
 */
#include "game/ui/SkinShopPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/CoinPurchase.h"
#include "game/ui/PanelLinks.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SkinShopPanel);

void SkinShopPanel::fields(engine::FieldSet<SkinShopPanel>& f) {
    f.inherit<BasePanel>()
        .field("coins", &SkinShopPanel::coins)
        .field("CloseBtn", &SkinShopPanel::CloseBtn)
        .field("GetCoinsBtn", &SkinShopPanel::GetCoinsBtn)
        .field("skinItems", &SkinShopPanel::skinItems)
        .field("SaveSkinName", &SkinShopPanel::SaveSkinName)
        .field("SaveCurrentSkinName", &SkinShopPanel::SaveCurrentSkinName);
}

void SkinShopPanel::Init() {
    GrantLedger::Cause cause("SkinShopPanel.Init");
    ChangeCoins();
    bindClick(*this, CloseBtn.get(), [] { UIManagerK::Instance().HidePanel<SkinShopPanel>(); });
    bindClick(*this, GetCoinsBtn.get(), [] { openPanel("GetCoinsPanel"); });
    // Comes before RefItem, so that on the first opening skin 0 already shows as in use.
    wardrobe().giveFirstSkin();
    RefItem();
}

void SkinShopPanel::ChangeCoins() {
    if (coins) coins->setText(std::to_string(BrawnManager::Instance().Coins()));
}

void SkinShopPanel::RefItem() { showStates(wardrobe(), skinItems); }

void SkinShopPanel::Buy(std::int32_t id) {
    GrantLedger::Cause cause("SkinShopPanel.Buy");
    playClick();
    // The argument is a position in skinItems; from here on the entry's own id picks the store
    // key.
    const SkinItem* item = entryAt(skinItems, id, "SkinShopPanel");
    if (!item) return;
    // A skin is paid for once; buying it again would also take it off.
    if (wardrobe().state(item->id) != SkinWardrobe::kNotOwned) return;
    // The key is built just as the wardrobe builds it: id 3 with the default prefix gives
    // "OskarinItemSkin3". On false the display is left alone.
    if (!buyWithCoins(item->price, SaveSkinName + std::to_string(item->id))) return;
    refreshCoinCounters();
    RefItem();
}

void SkinShopPanel::Use(std::int32_t id) {
    GrantLedger::Cause cause("SkinShopPanel.Use");
    playClick();
    const SkinItem* item = entryAt(skinItems, id, "SkinShopPanel");
    if (!item) return;
    if (!wardrobe().wear(idsOf(skinItems), item->id))
        engine::Log::warning("SkinShopPanel: skin " + std::to_string(item->id) + " is not owned; it stays off");
    RefItem();
}

void SkinShopPanel::ShowPanel() {
    PanelFadeIn();
    AdShow::AdCom();
}

void SkinShopPanel::HidePanel(Callback cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

}  // namespace game
