#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/ui/BasePanel.h"

namespace game {

// The one-time gift pack: one watched video gives 10 stamina and 2000
// coins, once per installation; afterwards the panel only offers closing.
class PackPanel final : public BasePanel {
public:
    static constexpr std::int32_t kPackBrawns = 10;
    static constexpr std::int32_t kPackCoins = 2000;

    engine::Ref<engine::Button> closeBtn, getPackBtn;
    std::shared_ptr<const engine::Sprite> itemSprite;
    std::string SavePackGetState = "VarnholtPackGetState";

    static void fields(engine::FieldSet<PackPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;
    void GetPackReward();
    // Grants the pack unless it was taken already; whether it granted.
    static bool GetAllReward(const std::string& stateKey);

private:
    void showTakeButton();
};

}  // namespace game
