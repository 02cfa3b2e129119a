#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Function.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

namespace game {

// The prize notice after a grant: a picture, the amount or the prize's name,
// and a collect button that runs the caller's action once. Callers show the
// panel first, then fill it with UpdateContext.
class TipsPanel final : public BasePanel {
public:
    static constexpr std::int32_t kCoins = 1;
    static constexpr std::int32_t kStamina = 2;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Button> getBtn;
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;  // the coin picture, then the stamina one
    engine::Function<void()> GetAction;

    static void fields(engine::FieldSet<TipsPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override { BasePanel::HidePanel(std::move(cellBack)); }

    void UpdateContext(std::int32_t type, std::int32_t count, engine::Function<void()> cellBack);
    void UpdateContext(const std::string& name, std::shared_ptr<const engine::Sprite> icon);
    void GetImg(std::int32_t type);
};

}  // namespace game
