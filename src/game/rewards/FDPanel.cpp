/*
 * Shows the lucky bag in one of four looks chosen at random and pays a random prize. A single
 * index, fdIndex, picks both the object and its texts, so they match. Init sets the tap goal and
 * starts the tapping kept in TapBagPanel, which received the static GetReward through the
 * constructor.
 */
#include "game/rewards/FDPanel.h"

#include <array>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/rewards/LuckyBagPrizes.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FDPanel);

namespace {

struct Presentation {
    std::string_view instructionZh, instructionEn, buttonZh, buttonEn;
};

// Row order must follow FdTypeObj in the asset: the balloon texts in row 2 belong to its third
// object. A row beyond kPresentations does not compile, while a missing one leaves empty texts.
constexpr std::array<Presentation, FDPanel::kPresentations> kPresentationTexts{{
    {"连续点击助力打开福袋!", "Quick click to help open the lucky bag!", "打开福袋", "OPEN"},
    {"连续点击助力打开礼盒!", "Quickly click to help open the treasure chest!", "打开礼盒", "OPEN"},
    {"连续点击给气球充气领取道具!", "Quickly inflate the balloon to get items!", "充 气", "OPEN"},
    {"连续点击摇一摇抽取神秘道具!", "Quickly click to get items!", "摇一摇", "OPEN"},
}};

}  // namespace

void FDPanel::fields(engine::FieldSet<FDPanel>& f) {
    f.inherit<TapBagPanel>()
        .field("FdTypeObj", &FDPanel::FdTypeObj)
        .field("closeBtn", &FDPanel::closeBtn)
        .field("fdBtnText", &FDPanel::fdBtnText)
        .field("fdContext", &FDPanel::fdContext)
        .field("closeBtnTime", &FDPanel::closeBtnTime);
}

void FDPanel::ShowPanel() {
    LuckyBagPanel::ShowPanel();
    // All are switched off first, so that one left active by the asset or an earlier showing does
    // not stand beside the chosen one.
    for (auto& presentation : FdTypeObj)
        if (presentation) presentation->setActive(false);
    // The upper bound is exclusive, giving 0 to 3; the text table below is indexed with the result
    // unchecked.
    fdIndex = engine::Engine::current().random().range(0, kPresentations);
    // The object list comes from the asset and may be shorter than the text table; then no object
    // is animated but the texts are still set.
    if (static_cast<std::size_t>(fdIndex) < FdTypeObj.size()) startRoutine(ShowItem(FdTypeObj[fdIndex]));
    const Presentation& texts = kPresentationTexts[static_cast<std::size_t>(fdIndex)];
    if (fdContext) fdContext->setText(AdShow::AdFanYi(texts.instructionZh, texts.instructionEn));
    if (fdBtnText) fdBtnText->setText(AdShow::AdFanYi(texts.buttonZh, texts.buttonEn));
}

void FDPanel::Init() {
    // Replaces any earlier goal with 3 to 7 taps, and does so before the tapping starts.
    btnMax = engine::Engine::current().random().range(3, 8);
    startRoutine(showBtns(closeBtn, closeBtnTime));
    startTapping();
    bindClick(*this, closeBtn.get(), [] { UIManagerK::Instance().HidePanel<FDPanel>(); });
}

// The panel hid itself when it asked for the video; hiding "it" again here
// would close a bag the host opened while the video played.
void FDPanel::GetReward() {
    GrantLedger::Cause cause("FDPanel.GetReward");
    grantLuckyBagPrize(luckyBagPrizes());
}

}  // namespace game
