/*
 * Runs the car shop around one number, indexer, which picks the model on display, its price, its
 * ownership key and the vehicle taken into play. Init grants the first vehicle, collects the
 * models from the scene and binds the buttons. Paging changes indexer and redraws everything
 * through updatPlayerState, while a purchase leaves the model as it is and redraws only ownership
 * through RefItem. Playing spends one unit of Brawns and moves on to the level panel.
 */
#include "game/ui/ShopPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/level/GameManager.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/CoinPurchase.h"
#include "game/ui/LevelPanel.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PanelLinks.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopPanel);

namespace {

void setActive(engine::Button* button, bool active) {
    if (button) button->gameObject().setActive(active);
}

// Runs action on a click without the click sound (paging is silent, and Buy
// plays its sound first).
void bindSilent(ShopPanel& shop, engine::Button* button, engine::Function<void()> action) {
    if (button) button->onClick.subscribe(shop, std::move(action));
}

}  // namespace

// SaveSkinName is a field too, so an asset can replace the default prefix. Changing it makes the
// shop read and write ownership under other keys, and purchases stored under the old prefix no
// longer count.
void ShopPanel::fields(engine::FieldSet<ShopPanel>& f) {
    f.inherit<BasePanel>()
        .field("coins", &ShopPanel::coins)
        .field("BuyBtn", &ShopPanel::BuyBtn)
        .field("PlayBtn", &ShopPanel::PlayBtn)
        .field("CloseBtn", &ShopPanel::CloseBtn)
        .field("GetCoinsBtn", &ShopPanel::GetCoinsBtn)
        .field("skinItems", &ShopPanel::skinItems)
        .field("PriceList", &ShopPanel::PriceList)
        .field("PriceText", &ShopPanel::PriceText)
        .field("PlayerParent", &ShopPanel::PlayerParent)
        .field("indexer", &ShopPanel::indexer)
        .field("SaveSkinName", &ShopPanel::SaveSkinName)
        .field("skinCards", &ShopPanel::skinCards);
}

void ShopPanel::Init() {
    {
        // The inner block ends this cause right after the grant, so the rest of Init does not run
        // under it.
        GrantLedger::Cause cause("ShopPanel.Init");
        grantInt(SaveSkinName + "0", 1);
    }
    // The shop opens on vehicle 0, whatever index the asset held.
    indexer = 0;
    PlayerParent = engine::GameObject::findWithTag("Player");
    // The list is rebuilt from the scene, replacing any models set in the asset. Without a holder
    // it stays empty: paging then does nothing, while price and ownership still follow indexer.
    skinItems.clear();
    if (PlayerParent)
        for (std::size_t i = 0; i < PlayerParent->childCount(); ++i) skinItems.emplace_back(PlayerParent->child(i));
    else
        engine::Log::warning("ShopPanel: no vehicle holder tagged \"Player\" in this scene");
    ChangeCoins();
    bindButtons();
    // Comes last because it needs the models collected and the grant for vehicle 0 stored;
    // otherwise that vehicle could show Buy.
    updatPlayerState();
}

void ShopPanel::bindButtons() {
    bindClick(*this, CloseBtn.get(), [] {
        UIManagerK::Instance().ShowPanel<MainPanel>();
        UIManagerK::Instance().HidePanel<ShopPanel>();
    });
    bindClick(*this, GetCoinsBtn.get(), [] { openPanel("GetCoinsPanel"); });
    bindSilent(*this, BuyBtn.get(), [this] { Buy(); });
    bindSilent(*this, PlayBtn.get(), [this] { Play(); });
    bindSilent(*this, operationButton(gameObject(), "Previous"), [this] { Previous(); });
    bindSilent(*this, operationButton(gameObject(), "Forward"), [this] { Forward(); });
    // The paint shops open over the garage, and close back to it.
    bindOperation(*this, "SkinShop", [] { openPanel("SkinShopPanel"); });
    bindOperation(*this, "UnlockSkinShop", [] { openPanel("UnlockSkinShopPanel"); });
}

// With the default prefix, index 2 reads the key "TovaItemSkin2". Buy passes the same key to
// buyWithCoins, so the two must be built alike.
bool ShopPanel::owned(std::int32_t index) const {
    return engine::Prefs::getInt(SaveSkinName + std::to_string(index)) > 0;
}

void ShopPanel::ChangeCoins() {
    if (coins) coins->setText(std::to_string(BrawnManager::Instance().Coins()));
}

// Turns on the model at indexer and turns the others off. An index beyond PriceList gets an empty
// price text, and Buy refuses that same index.
void ShopPanel::updatPlayerState() {
    for (std::size_t i = 0; i < skinItems.size(); ++i)
        if (skinItems[i]) skinItems[i]->setActive(static_cast<std::int32_t>(i) == indexer);
    const bool priced = indexer >= 0 && static_cast<std::size_t>(indexer) < PriceList.size();
    if (PriceText) PriceText->setText(priced ? std::to_string(PriceList[indexer]) : "");
    RefItem();
}

// Shows exactly one of Buy and Play for the vehicle on display. Cards are matched to vehicles by
// position; a missing card, "lock" or "shown" child is skipped.
void ShopPanel::RefItem() {
    const bool have = owned(indexer);
    setActive(BuyBtn.get(), !have);
    setActive(PlayBtn.get(), have);
    for (std::size_t i = 0; i < skinCards.size(); ++i) {
        engine::GameObject* card = skinCards[i].get();
        if (!card) continue;
        const auto index = static_cast<std::int32_t>(i);
        if (engine::GameObject* lock = card->findDescendant("lock")) lock->setActive(!owned(index));
        if (engine::GameObject* shown = card->findDescendant("shown")) shown->setActive(index == indexer);
    }
}

void ShopPanel::page(std::int32_t step) {
    const auto count = static_cast<std::int32_t>(skinItems.size());
    if (count == 0) return;  // no vehicles in this scene to page through
    // Wraps at both ends. With 5 vehicles, stepping back from 0 gives -1 % 5 = -1, then (-1 + 5) %
    // 5 = 4; stepping on from 4 gives 0. The added count is needed because % keeps the minus sign
    // in C++.
    indexer = ((indexer + step) % count + count) % count;
    updatPlayerState();
}

void ShopPanel::Previous() { page(-1); }
void ShopPanel::Forward() { page(1); }

void ShopPanel::Buy() {
    GrantLedger::Cause cause("ShopPanel.Buy");
    playClick();
    // Checked before PriceList is indexed: there can be more models than prices.
    if (indexer < 0 || static_cast<std::size_t>(indexer) >= PriceList.size()) {
        engine::Log::error("ShopPanel: vehicle " + std::to_string(indexer) + " has no price; it cannot be bought");
        return;
    }
    // On false nothing is redrawn. On success the coin counters are refreshed and RefItem swaps
    // Buy for Play and removes the card's lock.
    if (!buyWithCoins(PriceList[indexer], SaveSkinName + std::to_string(indexer))) return;
    refreshCoinCounters();
    RefItem();
}

// Expects the vehicle on display to be owned, which RefItem ensures by showing PlayBtn only then.
// With 3 Brawns it stores 2 and goes on; with 0 it opens "BrawnPanel", leaves the shop open and
// spends nothing.
void ShopPanel::Play() {
    GrantLedger::Cause cause("ShopPanel.Play");
    BrawnManager& store = BrawnManager::Instance();
    if (store.Brawns() < 1) {
        openPanel("BrawnPanel");
        return;
    }
    store.Brawns(store.Brawns() - 1);
    // Set before the level panel is shown, so the choice is already in place when that panel
    // opens.
    GameManager::Instance().CurrentPlayer = indexer;
    engine::Log::info("1当前车辆：" + std::to_string(indexer));
    UIManagerK::Instance().ShowPanel<LevelPanel>();
    UIManagerK::Instance().HidePanel<ShopPanel>();
}

void ShopPanel::ShowPanel() {
    PanelFadeIn();
    AdShow::AdCom();
}

void ShopPanel::HidePanel(Callback cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

}  // namespace game
