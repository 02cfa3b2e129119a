#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"
#include "game/ui/GunsItem.h"

namespace game {

// One gun at a time with its name, price and five attribute bars, sold for
// coins. Ownership is the stored saveGunName + id = 1; gun 0 is always owned.
class GunShopPanel final : public BasePanel {
public:
    std::vector<engine::Ref<GunsItem>> gunsItems;  // entry i has id i
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Text> GunName, GunPrice;
    engine::Ref<engine::Image> damageBar, accuracyBar, fireRateBar, portablityBar, bulletsBar;
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Button> coinsBtn, closeBtn;
    std::string saveGunName = "BrindleGun";
    std::int32_t selectGunId = 0;

    static void fields(engine::FieldSet<GunShopPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;

    void GetGun(std::int32_t id);
    void BuyGun(std::int32_t id);
    void ChangeCoins();
    // Fills img from 0 by a hundredth per step of at least 0.01 s of game
    // time, until it reaches amount.
    engine::Routine SetFiller(engine::Ref<engine::Image> img, float amount);

private:
    GunsItem* gun(std::int32_t id) const;
    std::array<engine::RoutineId, 5> fillers_{};
};

}  // namespace game
