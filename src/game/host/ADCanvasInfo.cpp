/*
 * Fills and shows a native ad panel from the first item of the host's data, on a canvas that start
 * fits to the screen's orientation. In showNativeAD an answer without an ad, an empty list or a
 * failed drawPictures each ends the work before NativeAd is shown and before clicks.shown is
 * called. Taps travel from the buttons bound in awake to clicks, and both showing and closing pass
 * through infoNative, so no text or picture of one ad carries over to the next.
 */
#include "game/host/ADCanvasInfo.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "game/audio/ButtonClicks.h"

namespace game {

using engine::Log;

ENGINE_REGISTER_COMPONENT(ADCanvasInfo);

void ADCanvasInfo::fields(engine::FieldSet<ADCanvasInfo>& f) {
    f.field("NativeAd", &ADCanvasInfo::NativeAd)
        .field("AdImageGroup", &ADCanvasInfo::AdImageGroup)
        .field("AdImage", &ADCanvasInfo::AdImage)
        .field("AdTextGroup", &ADCanvasInfo::AdTextGroup)
        .field("AdSmallGroup", &ADCanvasInfo::AdSmallGroup)
        .field("AdSmallImage", &ADCanvasInfo::AdSmallImage)
        .field("AdThreeGroup", &ADCanvasInfo::AdThreeGroup)
        .field("AdThreeImages", &ADCanvasInfo::AdThreeImages)
        .field("AdVideoGroup", &ADCanvasInfo::AdVideoGroup)
        .field("Advideo", &ADCanvasInfo::Advideo)
        .field("AdCloseBtn", &ADCanvasInfo::AdCloseBtn)
        .field("AdCloseIcon", &ADCanvasInfo::AdCloseIcon)
        .field("AdBtn", &ADCanvasInfo::AdBtn)
        .field("AdBtnText", &ADCanvasInfo::AdBtnText)
        .field("AdSourceText", &ADCanvasInfo::AdSourceText)
        .field("AdTitle", &ADCanvasInfo::AdTitle);
}

void ADCanvasInfo::awake() {
    bindClick(*this, buttonOn(NativeAd), [this] { clicks.clickNativeBtn(); });
    bindClick(*this, buttonOn(AdBtn), [this] { clicks.clickNativeBtn(); });
    bindClick(*this, buttonOn(AdCloseBtn), [this] { clicks.clickNativeCloseBg(); });
    bindClick(*this, buttonOn(AdCloseIcon), [this] { onNativeClose(); });
    bindClick(*this, buttonOn(AdTextGroup), [this] { clicks.clickNativeTextGroup(); });
    // This button has no field: it is looked up by name below the object, so renaming it in the
    // asset loses the binding and leaves just an error in the log.
    bindOperation(*this, "onNativeDownload", [this] { clicks.onNativeDownload(); });
    videoPlayButton_ = videoPlayButton(*this, AdVideoGroup, [this] { Func(); });
}

void ADCanvasInfo::start() {
    auto* scaler = gameObject().getComponentInParent<engine::CanvasScaler>();
    if (!scaler) return;
    // The comparison is strict, so a square screen counts as portrait: 1920x1080 gives the
    // reference 1024x576 with match 1, while 1080x1920 and 1000x1000 give 576x1024 with match 0.
    // The size is read here alone, so this class does not follow a later rotation.
    const bool landscape = engine::Screen::width() > engine::Screen::height();
    scaler->setReferenceResolution(landscape ? engine::Vec2{1024, 576} : engine::Vec2{576, 1024});
    scaler->setMatchWidthOrHeight(landscape ? 1.0f : 0.0f);
}

// Clears the content but not NativeAd itself: onCallNativeClose hides that root first, and
// showNativeAD shows it once the pictures are drawn.
void ADCanvasInfo::infoNative() {
    for (const auto* group : {&AdImageGroup, &AdSmallGroup, &AdThreeGroup, &AdVideoGroup}) setShown(*group, false);
    clicks.clearFlags();
    setText(AdSourceText, "");
    setText(AdBtnText, "");
    setText(AdTitle, "");
    for (const auto* image : {&Advideo, &AdImage, &AdSmallImage}) clearPicture(*image);
    for (const auto& image : AdThreeImages) clearPicture(image);
    // Shown again whatever startVideo did with it, so the next video cover begins with its play
    // button.
    setShown(videoPlayButton_, true);
}

bool ADCanvasInfo::Func() { return startVideo(Advideo, videoPlayButton_); }

void ADCanvasInfo::showNativeAD(const KelNaviteAdData& data) {
    infoNative();
    Log::info(toJsonText(data) + "=================>>>>>>>>>>>");
    if (data.code != KelNaviteAdData::kHasAd) return;
    if (data.adList.empty()) {
        Log::error("原生广告没有广告数据");
        return;
    }
    const KelNaviteAdItem& item = data.adList.front();
    setText(AdSourceText, item.source);
    setText(AdBtnText, item.clickBtnTxt);
    setText(AdTitle, item.title);
    Log::info(toJsonText(data.config) + "============>希纳是");
    layoutCloseArea(AdCloseBtn, data.config);
    clicks.takeFlags(data.config);
    // The group's own Image is fetched behind a null check because the Ref is dereferenced to
    // reach it. threeImages is a pointer into this component, not a copy of the list.
    const PictureSlots slots{.bigGroup = AdImageGroup,
                             .bigImage = AdImage,
                             .videoGroup = AdVideoGroup,
                             .videoCover = Advideo,
                             .smallGroup = AdSmallGroup,
                             .smallImage = AdSmallImage,
                             .threeGroup = AdThreeGroup,
                             .threeGroupImage = AdThreeGroup ? AdThreeGroup->getComponent<engine::Image>() : nullptr,
                             .threeImages = &AdThreeImages};
    // Texts and flags are already set at this point, but on false the panel is not turned on and
    // the ad's id is not passed on.
    if (!drawPictures(*this, item, slots, clicks.reports())) return;
    setShown(NativeAd, true);
    clicks.shown(item.adId);
}

void ADCanvasInfo::onCallNativeClose() {
    setShown(NativeAd, false);
    infoNative();
}

void ADCanvasInfo::onNativeClose() {
    Log::info("关闭广告");
    onCallNativeClose();
    // Follows the hiding and the reset, so the panel is already gone when the closing is reported.
    clicks.reportClosed();
}

}  // namespace game
