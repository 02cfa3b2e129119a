/*
 * Runs the bag rain in two views: either button of the pair openBtn and formBtn switches from the
 * opening view to the rain, where taps on bags are counted until btnMax is reached. The video is
 * then requested with the static GetReward as its payment. Closing by any route passes through
 * HidePanel, which stops the rain before the base class hides the panel.
 */
#include "game/rewards/FDYPanel.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/audio/BKMusic.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/host/KOperateFunction.h"
#include "game/rewards/LuckyBagPrizes.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FDYPanel);

void FDYPanel::fields(engine::FieldSet<FDYPanel>& f) {
    f.inherit<BasePanel>()
        .field("rainAnime", &FDYPanel::rainAnime)
        .field("fdItem", &FDYPanel::fdItem)
        .field("closeBtn", &FDYPanel::closeBtn)
        .field("openBtn", &FDYPanel::openBtn)
        .field("formBtn", &FDYPanel::formBtn)
        .field("OpenForm", &FDYPanel::OpenForm)
        .field("FDYForm", &FDYPanel::FDYForm)
        .field("btnNum", &FDYPanel::btnNum)
        .field("btnMax", &FDYPanel::btnMax)
        .field("closeBtnTime", &FDYPanel::closeBtnTime);
}

void FDYPanel::ShowPanel() {
    LuckyBagPanel::ShowPanel();
    startRoutine(ShowItem(fdItem));
}

void FDYPanel::Init() {
    // Overrides the btnMax read from the asset with 3 to 7 taps.
    btnMax = engine::Engine::current().random().range(3, 8);
    startRoutine(showBtns(closeBtn, closeBtnTime));
    // Both views are set explicitly, so the panel starts on the opening view whichever of them the
    // asset left active.
    if (OpenForm) OpenForm->setActive(true);
    if (FDYForm) FDYForm->setActive(false);
    bindClick(*this, closeBtn.get(), [] { UIManagerK::Instance().HidePanel<FDYPanel>(); });
    // The clicks hold a Ref and test it, so a press after the panel is gone does nothing.
    engine::Ref<FDYPanel> self = this;
    for (engine::Button* button : {openBtn.get(), formBtn.get()})
        bindClick(*this, button, [self] {
            if (self) self->openRain();
        });
}

void FDYPanel::openRain() {
    if (OpenForm) OpenForm->setActive(false);
    if (FDYForm) FDYForm->setActive(true);
}

void FDYPanel::HidePanel(Callback cellBack) {
    // However it closes, no bag is left to tap while it fades.
    if (rainAnime) rainAnime->StopRain();
    LuckyBagPanel::HidePanel(std::move(cellBack));
}

void FDYPanel::OnBtnClick() {
    // Taps on bags still falling after the request, or during the fade, are not counted; otherwise
    // they could build up to a second request.
    if (videoRequested() || isHiding()) return;
    ++btnNum;
    engine::Log::info("福袋雨:" + std::to_string(btnNum));
    AdShow::AdVibShort();
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/FDBtn");
    // With btnMax at 3, taps 1 and 2 return here and the third goes on to the request.
    if (btnNum < btnMax) return;
    // Cleared before the request, so if tapping becomes possible again the count starts from zero.
    btnNum = 0;
    requestVideo(KOperate::LBR, &FDYPanel::GetReward);
}

// Static, so paying does not need the panel to exist any more when the video ends.
void FDYPanel::GetReward() {
    GrantLedger::Cause cause("FDYPanel.GetReward");
    grantLuckyBagPrize(luckyBagPrizes());
}

}  // namespace game
