#pragma once
#include <cstdint>

#include "game/rewards/LuckyBagPanel.h"
#include "game/rewards/RainAnime.h"

namespace game {

// The lucky-bag rain: an opening view with the bag (OpenForm), then the
// rain view (FDYForm) where btnMax tapped bags ask for the video. The rain
// ends the panel by itself when its time is up.
class FDYPanel final : public LuckyBagPanel {
public:
    engine::Ref<RainAnime> rainAnime;
    engine::Ref<engine::GameObject> fdItem;
    engine::Ref<engine::Button> closeBtn, openBtn, formBtn;
    engine::Ref<engine::GameObject> OpenForm, FDYForm;
    std::int32_t btnNum = 0;
    std::int32_t btnMax = 5;
    std::int32_t closeBtnTime = 5;

    FDYPanel() : LuckyBagPanel("FDY") {}
    static void fields(engine::FieldSet<FDYPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;
    // A tap on a falling bag.
    void OnBtnClick();

    static void GetReward();

private:
    void openRain();
};

}  // namespace game
