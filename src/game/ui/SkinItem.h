#pragma once
#include <cstdint>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// One skin of the skin shop: its price, and the buy / use / in-use buttons
// by its stored state (0 not owned, 1 owned, 2 in use).
class SkinItem : public engine::Component {
public:
    std::int32_t id = 0;
    std::int32_t price = 0;  // coins
    std::int32_t state = 0;
    engine::Ref<engine::GameObject> priceObj;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> buyBtn, UseBtn, UsedBtn;

    static void fields(engine::FieldSet<SkinItem>& f);

    // Records state; 0, 1 and 2 also change what the entry shows.
    void UpdateState(std::int32_t newState);

protected:
    void start() override;
};

// A wearable's entry: shows its price and state like a skin, but its
// buttons do nothing.
class WearItem final : public SkinItem {
public:
    static void fields(engine::FieldSet<WearItem>& f) { f.inherit<SkinItem>(); }

protected:
    void start() override;
};

}  // namespace game
