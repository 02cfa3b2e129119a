#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

namespace game {

// The car shop: pages through the vehicle models under the menu scene's
// holder tagged "Player" (child i is vehicle i), buys the shown one for
// coins and plays with an owned one. Ownership is the stored integer
// SaveSkinName + index above 0; vehicle 0 is always owned.
class ShopPanel final : public BasePanel {
public:
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Button> BuyBtn, PlayBtn, CloseBtn, GetCoinsBtn;
    std::vector<engine::Ref<engine::GameObject>> skinItems;
    std::vector<std::int32_t> PriceList;  // by vehicle index
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::GameObject> PlayerParent;
    std::int32_t indexer = 0;  // the shown vehicle
    std::string SaveSkinName = "TovaItemSkin";
    // A picture card per vehicle: its child "lock" shows while the vehicle
    // is not owned, its child "shown" marks the vehicle on display.
    std::vector<engine::Ref<engine::GameObject>> skinCards;

    static void fields(engine::FieldSet<ShopPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;

    void Buy();
    void Play();
    void Previous();
    void Forward();
    void ChangeCoins();
    void ChangeBrawn() {}
    void updatPlayerState();
    void RefItem();

    bool owned(std::int32_t index) const;

private:
    void bindButtons();
    void page(std::int32_t step);
};

}  // namespace game
