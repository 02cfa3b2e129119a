#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"
#include "game/ui/SkinItem.h"
#include "game/ui/SkinWardrobe.h"

namespace game {

// Paint for the trucks, sold for coins: buy a skin, then put one on. Entry
// i of skinItems is skin i; the states live in the store (SkinWardrobe).
class SkinShopPanel final : public BasePanel {
public:
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Button> CloseBtn, GetCoinsBtn;
    std::vector<engine::Ref<SkinItem>> skinItems;
    std::string SaveSkinName = "OskarinItemSkin";
    std::string SaveCurrentSkinName = "CurrentOskarinSkinNum";

    static void fields(engine::FieldSet<SkinShopPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;

    void Buy(std::int32_t id);
    void Use(std::int32_t id);
    void ChangeCoins();
    void RefItem();

private:
    SkinWardrobe wardrobe() const { return {SaveSkinName, SaveCurrentSkinName}; }
};

}  // namespace game
