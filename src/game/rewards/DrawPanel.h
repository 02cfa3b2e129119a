#pragma once
#include <vector>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/rewards/goLuckyDraw.h"
#include "game/ui/BasePanel.h"

namespace game {

// The box lottery: a stock of draws (five more per watched video) spent one
// at a time on the ring of goLuckyDraw; the main panel's lottery button opens it.
class DrawPanel final : public BasePanel {
public:
    static constexpr std::int32_t kDrawsPerVideo = 5;

    engine::Ref<engine::Button> closeBtn, drawBtn, getCountBtn;
    engine::Ref<goLuckyDraw> luckyDraw;  // the asset's "goLuckyDraw"
    engine::Ref<engine::Text> numTxt;
    std::vector<std::shared_ptr<const engine::Sprite>> itemSprite;  // the four vehicle prizes, 4 to 7
    std::string drawCountPPName = "VarnholtLotteryDrawCount";

    static void fields(engine::FieldSet<DrawPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;

    void InitDrawCount();
    std::int32_t GetDrawCount() const;
    void AddDrawCount();
    void GetRewardDraw(std::int32_t index);
    // The prize of box index into the wallet or the garage, saved at once.
    static void grantDrawPrize(std::int32_t index);
};

}  // namespace game
