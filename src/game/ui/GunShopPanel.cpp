/*
 * Shows one gun at a time and sells it for coins. GetGun is the centre: it selects the gun, swaps
 * the pictures, restarts the five bars, reads ownership from the store and sets the price text and
 * the buy button. Init, ShowPanel, the selection buttons and a finished purchase all go through
 * it. BuyGun pays through buyWithCoins and then calls GetGun, so that the display follows the
 * store.
 */
#include "game/ui/GunShopPanel.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/CoinPurchase.h"
#include "game/ui/MsgPanel.h"
#include "game/ui/PanelLinks.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GunShopPanel);

namespace {
constexpr int kFillSteps = 100;  // a full bar
// With 100 steps a full bar takes at least 1 s, and a bar at 0.4 at least 0.4 s.
constexpr float kFillStepSeconds = 0.01f;
}  // namespace

void GunShopPanel::fields(engine::FieldSet<GunShopPanel>& f) {
    f.inherit<BasePanel>()
        .field("gunsItems", &GunShopPanel::gunsItems)
        .field("buyBtn", &GunShopPanel::buyBtn)
        .field("GunName", &GunShopPanel::GunName)
        .field("GunPrice", &GunShopPanel::GunPrice)
        .field("damageBar", &GunShopPanel::damageBar)
        .field("accuracyBar", &GunShopPanel::accuracyBar)
        .field("fireRateBar", &GunShopPanel::fireRateBar)
        .field("portablityBar", &GunShopPanel::portablityBar)
        .field("bulletsBar", &GunShopPanel::bulletsBar)
        .field("coins", &GunShopPanel::coins)
        .field("coinsBtn", &GunShopPanel::coinsBtn)
        .field("closeBtn", &GunShopPanel::closeBtn)
        .field("saveGunName", &GunShopPanel::saveGunName)
        .field("selectGunId", &GunShopPanel::selectGunId);
}

void GunShopPanel::Init() {
    GetGun(0);
    ChangeCoins();
    bindClick(*this, coinsBtn.get(), [] { openPanel("GetCoinsPanel"); });
    bindClick(*this, closeBtn.get(), [] { UIManagerK::Instance().HidePanel<GunShopPanel>(); });
    // selectGunId is read at the click, not at binding, so the button buys the gun shown at that
    // moment.
    bindClick(*this, buyBtn.get(), [this] { BuyGun(selectGunId); });
    // The selection buttons, named after GetGun and the gun, show it silently.
    for (std::size_t i = 0; i < gunsItems.size(); ++i) {
        // A fresh constant per pass, captured by value, so each button keeps its own number: entry
        // 3 is bound to "GetGun3" and shows gun 3. An entry without such a button is skipped.
        const auto id = static_cast<std::int32_t>(i);
        if (engine::Button* select = operationButton(gameObject(), "GetGun" + std::to_string(id)))
            select->onClick.subscribe(*this, [this, id] { GetGun(id); });
    }
}

void GunShopPanel::ShowPanel() {
    PanelFadeIn();
    // Each opening starts at gun 0, whatever was selected before.
    GetGun(0);
    ChangeCoins();
    AdShow::AdCom();
}

void GunShopPanel::HidePanel(Callback cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void GunShopPanel::ChangeCoins() {
    if (coins) coins->setText(std::to_string(BrawnManager::Instance().Coins()));
}

// Compares ids instead of indexing, so empty entries are passed over and an id out of range ends
// in a log line and null, which the callers test.
GunsItem* GunShopPanel::gun(std::int32_t id) const {
    for (const auto& item : gunsItems)
        if (item && item->id == id) return item.get();
    engine::Log::error("GunShopPanel: no gun " + std::to_string(id));
    return nullptr;
}

void GunShopPanel::GetGun(std::int32_t id) {
    selectGunId = id;
    for (const auto& item : gunsItems)
        if (item) item->gameObject().setActive(item->id == id);
    GunsItem* item = gun(id);
    if (!item) return;
    if (GunName) GunName->setText(AdShow::AdFanYi(item->nameCh, item->name));
    // A bar still filling for the gun shown before starts over.
    const std::array<std::pair<engine::Image*, float>, 5> bars{{{damageBar.get(), item->Damage},
                                                                {accuracyBar.get(), item->Accuracy},
                                                                {fireRateBar.get(), item->FireRate},
                                                                {portablityBar.get(), item->Portablity},
                                                                {bulletsBar.get(), item->Bullets}}};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Two routines on one image would write competing fill amounts, so the old one stops
        // first. fillers_[i] belongs to bars[i], so the order of the bars must be the same on
        // every call.
        stopRoutine(fillers_[i]);
        fillers_[i] = startRoutine(SetFiller(bars[i].first, bars[i].second));
    }
    const std::string key = saveGunName + std::to_string(id);
    // The item's state is only a copy, replaced from the store each time the gun is shown.
    item->state = engine::Prefs::getInt(key);
    if (id == 0) {
        // Set by hand because state was read before the grant below; on an empty store it would
        // still be 0 and the gun would appear for sale.
        item->state = 1;
        GrantLedger::Cause cause("GunShopPanel.GetGun");
        grantInt(key, 1);
        engine::Prefs::save();
    }
    const bool owned = item->state == 1;
    if (GunPrice)
        GunPrice->setText(owned ? AdShow::AdFanYi("已拥有", "Owned")
                                : std::to_string(item->price) + AdShow::AdFanYi(" 金币", " Coins"));
    if (buyBtn) buyBtn->gameObject().setActive(!owned);
}

// The image comes as a Ref by value, so the coroutine keeps its own copy across the waits and can
// test after each one whether the image still exists.
engine::Routine GunShopPanel::SetFiller(engine::Ref<engine::Image> img, float amount) {
    if (!img) co_return;
    img->setFillAmount(0);
    // Whole steps, so a full bar takes exactly kFillSteps of them, however
    // the hundredths round.
    const float target = std::min(amount, 1.0f);
    // The last step is the first to reach the target: 0.255 ends at step 26, a fill of 0.26. An
    // amount of 0 runs no step and leaves the bar empty, and 1.5 is cut to 1 and ends at step 100.
    for (int step = 1; static_cast<float>(step - 1) / kFillSteps < target; ++step) {
        co_await engine::WaitForSeconds{kFillStepSeconds};
        if (!img) co_return;
        img->setFillAmount(static_cast<float>(step) / kFillSteps);
    }
}

void GunShopPanel::BuyGun(std::int32_t id) {
    GrantLedger::Cause cause("GunShopPanel.BuyGun");
    GunsItem* item = gun(id);
    if (!item) return;
    // An owned gun is not paid for twice.
    if (engine::Prefs::getInt(saveGunName + std::to_string(id)) == 1) return;
    // The key must be built just as GetGun builds it, "BrindleGun3" for gun 3 with the default
    // prefix, or the purchase would not be found again. On false the coin offer has been opened
    // and nothing here has changed.
    if (!buyWithCoins(item->price, saveGunName + std::to_string(id))) return;
    // Reads the new record back, which turns the price into "Owned" and hides the buy button.
    GetGun(id);
    refreshCoinCounters();
    // The message is optional: without the panel or its text the purchase still stands.
    if (MsgPanel* msg = UIManagerK::Instance().ShowPanel<MsgPanel>(); msg && msg->message)
        msg->message->setText(AdShow::AdFanYi("购买商品成功!", "Buy item successful!"));
}

}  // namespace game
