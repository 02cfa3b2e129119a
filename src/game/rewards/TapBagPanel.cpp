/*
 * Counts taps against a steady decay and asks for the reward video at the threshold. onBtn raises
 * btnNum, ReduceProgress lowers it, and both show it on the slider as a share of btnMax.
 */
#include "game/rewards/TapBagPanel.h"

#include "game/audio/BKMusic.h"
#include "game/host/AdShow.h"
#include "game/host/KOperateFunction.h"

namespace game {

void TapBagPanel::fields(engine::FieldSet<TapBagPanel>& f) {
    f.inherit<BasePanel>()
        .field("openBtn", &TapBagPanel::openBtn)
        .field("fdSlider", &TapBagPanel::fdSlider)
        .field("btnNum", &TapBagPanel::btnNum)
        .field("btnMax", &TapBagPanel::btnMax);
}

void TapBagPanel::startTapping() {
    engine::Ref<TapBagPanel> self = this;
    if (openBtn)
        openBtn->onClick.subscribe(*this, [self] {
            if (self) self->onBtn();
        });
    startRoutine(ReduceProgress());
}

void TapBagPanel::showProgress(float value) {
    if (fdSlider) fdSlider->setValue(value);
}

void TapBagPanel::onBtn() {
    // Taps no longer count once the video is asked for or the panel is closing.
    if (videoRequested() || isHiding()) return;
    btnNum += 1;
    AdShow::AdVibShort();
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/FDBtn");
    showProgress(btnNum / static_cast<float>(btnMax));
    if (btnNum < videoThreshold()) return;
    // The threshold may lie below btnMax, so the bar is filled explicitly.
    showProgress(1);
    btnNum = 0;
    requestVideo(KOperate::RP, reward_);
}

engine::Routine TapBagPanel::ReduceProgress() {
    while (btnNum < static_cast<float>(btnMax)) {
        // Real time keeps the decay independent of the game's time scale.
        co_await engine::WaitForSecondsRealtime{0.1f};
        btnNum -= 0.1f;
        showProgress(btnNum / static_cast<float>(btnMax));
        if (btnNum < 0) {
            btnNum = 0;
            showProgress(0);
        }
    }
}

}  // namespace game
