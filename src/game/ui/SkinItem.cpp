#include "game/ui/SkinItem.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/ui/SkinShopPanel.h"
#include "game/ui/SkinWardrobe.h"
#include "game/ui/UIManagerK.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SkinItem);
ENGINE_REGISTER_COMPONENT(WearItem);

namespace {

template <class Widget>
void show(Widget* widget, bool active) {
    if (!widget) return;
    if constexpr (std::is_same_v<Widget, engine::GameObject>) widget->setActive(active);
    else widget->gameObject().setActive(active);
}

}  // namespace

void SkinItem::fields(engine::FieldSet<SkinItem>& f) {
    f.field("id", &SkinItem::id)
        .field("price", &SkinItem::price)
        .field("state", &SkinItem::state)
        .field("priceObj", &SkinItem::priceObj)
        .field("priceText", &SkinItem::priceText)
        .field("buyBtn", &SkinItem::buyBtn)
        .field("UseBtn", &SkinItem::UseBtn)
        .field("UsedBtn", &SkinItem::UsedBtn);
}

void SkinItem::UpdateState(std::int32_t newState) {
    state = newState;
    if (state < SkinWardrobe::kNotOwned || state > SkinWardrobe::kInUse) return;
    const bool forSale = state == SkinWardrobe::kNotOwned;
    show(priceObj.get(), forSale);
    show(buyBtn.get(), forSale);
    show(UseBtn.get(), state == SkinWardrobe::kOwned);
    show(UsedBtn.get(), state == SkinWardrobe::kInUse);
}

void SkinItem::start() {
    if (priceText) priceText->setText("X" + std::to_string(price));
    // Buy and Use play the click themselves; the shop is looked up at the
    // click, so an entry never holds a panel that may be gone.
    const std::int32_t skin = id;
    if (buyBtn)
        buyBtn->onClick.subscribe(*this, [skin] {
            if (auto* shop = UIManagerK::Instance().GetPanel<SkinShopPanel>()) shop->Buy(skin);
        });
    if (UseBtn)
        UseBtn->onClick.subscribe(*this, [skin] {
            if (auto* shop = UIManagerK::Instance().GetPanel<SkinShopPanel>()) shop->Use(skin);
        });
}

void WearItem::start() {
    if (priceText) priceText->setText(std::to_string(price));
    // Its buttons are there to be pressed, and nothing comes of it.
    if (buyBtn) buyBtn->onClick.subscribe(*this, [] {});
    if (UseBtn) UseBtn->onClick.subscribe(*this, [] {});
}

}  // namespace game
