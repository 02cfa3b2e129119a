#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/Text.h"
#include "game/rewards/TapBagPanel.h"

namespace game {

// The lucky bag: one of four presentations (bag, gift box, balloon, shake)
// to open by tapping quickly; a watched video pays a random prize. The
// close button appears after closeBtnTime seconds.
class FDPanel final : public TapBagPanel {
public:
    static constexpr int kPresentations = 4;

    std::vector<engine::Ref<engine::GameObject>> FdTypeObj;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> fdBtnText, fdContext;
    std::int32_t closeBtnTime = 5;
    std::int32_t fdIndex = 0;

    FDPanel() : TapBagPanel("FD", &FDPanel::GetReward) {}
    static void fields(engine::FieldSet<FDPanel>& f);

    void Init() override;
    void ShowPanel() override;

    static void GetReward();
};

}  // namespace game
