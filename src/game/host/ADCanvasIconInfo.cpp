/*
 * Fills and shows one of two icon-sized ad layouts from the host's data. showNativeAD resets the
 * view through infoNative, writes the texts and positions, takes the click flags and branches to
 * showMiniIcon or showIconAd; the outer group is shown and the ad's id passed to clicks only when
 * that branch succeeds. The buttons bound in awake forward to the shared clicks object, except
 * that the close icons go through onNativeClose, which hides the view before it reports the
 * closing.
 */
#include "game/host/ADCanvasIconInfo.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/audio/ButtonClicks.h"

namespace game {

using engine::Log;

ENGINE_REGISTER_COMPONENT(ADCanvasIconInfo);

void ADCanvasIconInfo::fields(engine::FieldSet<ADCanvasIconInfo>& f) {
    f.field("Icon_NativeGroup", &ADCanvasIconInfo::Icon_NativeGroup)
        .field("Icon_miniAD", &ADCanvasIconInfo::Icon_miniAD)
        .field("Icon_miniAdImage", &ADCanvasIconInfo::Icon_miniAdImage)
        .field("Icon_miniAdCloseBtn", &ADCanvasIconInfo::Icon_miniAdCloseBtn)
        .field("Icon_miniAdCloseIcon", &ADCanvasIconInfo::Icon_miniAdCloseIcon)
        .field("Icon_NativeAd", &ADCanvasIconInfo::Icon_NativeAd)
        .field("Icon_AdImageGroup", &ADCanvasIconInfo::Icon_AdImageGroup)
        .field("Icon_AdImage", &ADCanvasIconInfo::Icon_AdImage)
        .field("Icon_AdTextGroup", &ADCanvasIconInfo::Icon_AdTextGroup)
        .field("Icon_AdSmallGroup", &ADCanvasIconInfo::Icon_AdSmallGroup)
        .field("Icon_AdSmallImage", &ADCanvasIconInfo::Icon_AdSmallImage)
        .field("Icon_AdThreeGroup", &ADCanvasIconInfo::Icon_AdThreeGroup)
        .field("Icon_AdThreeImages", &ADCanvasIconInfo::Icon_AdThreeImages)
        .field("Icon_AdVideoGroup", &ADCanvasIconInfo::Icon_AdVideoGroup)
        .field("Icon_Advideo", &ADCanvasIconInfo::Icon_Advideo)
        .field("Icon_AdCloseBtn", &ADCanvasIconInfo::Icon_AdCloseBtn)
        .field("Icon_AdCloseIcon", &ADCanvasIconInfo::Icon_AdCloseIcon)
        .field("Icon_AdSourceText", &ADCanvasIconInfo::Icon_AdSourceText)
        .field("Icon_AdTitle", &ADCanvasIconInfo::Icon_AdTitle);
}

void ADCanvasIconInfo::awake() {
    // Both layouts get the same handlers, so a tap is handled alike whichever of them is on
    // screen. The loops run over pointers because a braced list of the Refs themselves would copy
    // each one.
    for (const auto* ad : {&Icon_miniAD, &Icon_NativeAd})
        bindClick(*this, buttonOn(*ad), [this] { clicks.clickNativeBtn(); });
    for (const auto* area : {&Icon_miniAdCloseBtn, &Icon_AdCloseBtn})
        bindClick(*this, buttonOn(*area), [this] { clicks.clickNativeCloseBg(); });
    for (const auto* icon : {&Icon_miniAdCloseIcon, &Icon_AdCloseIcon})
        bindClick(*this, buttonOn(*icon), [this] { onNativeClose(); });
    bindClick(*this, buttonOn(Icon_AdTextGroup), [this] { clicks.clickNativeTextGroup(); });
    // Kept in a member because two later steps need it: Func hands it to startVideo, and
    // infoNative shows it again for the next ad.
    videoPlayButton_ = videoPlayButton(*this, Icon_AdVideoGroup, [this] { Func(); });
}

bool ADCanvasIconInfo::Func() { return startVideo(Icon_Advideo, videoPlayButton_); }

// Empties both layouts but leaves Icon_NativeGroup to its callers: onCallNativeClose hides it
// before the reset, showNativeAD shows it as one of its last steps.
void ADCanvasIconInfo::infoNative() {
    setShown(Icon_miniAD, false);
    clearPicture(Icon_miniAdImage);
    setShown(Icon_NativeAd, false);
    for (const auto* group : {&Icon_AdImageGroup, &Icon_AdSmallGroup, &Icon_AdThreeGroup, &Icon_AdVideoGroup})
        setShown(*group, false);
    clicks.clearFlags();
    setText(Icon_AdSourceText, "");
    setText(Icon_AdTitle, "");
    for (const auto* image : {&Icon_Advideo, &Icon_AdImage, &Icon_AdSmallImage}) clearPicture(*image);
    for (const auto& image : Icon_AdThreeImages) clearPicture(image);
    setShown(videoPlayButton_, true);
}

void ADCanvasIconInfo::showNativeAD(const KelNaviteAdData& data) {
    infoNative();
    // The reset has already run, so an answer without an ad also takes down the layout of the one
    // before.
    if (data.code != KelNaviteAdData::kHasAd) return;
    if (data.adList.empty()) {
        Log::error("原生ICON广告没有广告数据");
        return;
    }
    // One ad is drawn at a time: entries after the first are ignored. The empty check above is
    // what makes front() valid.
    const KelNaviteAdItem& item = data.adList.front();
    setText(Icon_AdSourceText, item.source);
    setText(Icon_AdTitle, item.title);
    place(Icon_NativeAd, data.icon);
    place(Icon_miniAD, data.icon);
    clicks.takeFlags(data.config);
    // Type 2 takes the mini icon, which cannot fail; any other value, 1 or 3 alike, takes the
    // larger ad. When that returns false, the method leaves before the group is shown and before
    // clicks.shown, so an ad that was not drawn is not announced as shown.
    if (data.icon.type == kMiniIcon) showMiniIcon(item, data.config);
    else if (!showIconAd(item, data.config)) return;
    setShown(Icon_NativeGroup, true);
    clicks.shown(item.adId);
}

void ADCanvasIconInfo::place(const engine::Ref<engine::GameObject>& object, const KelIconAd& icon) {
    if (!object) return;
    if (auto* rect = object->getComponent<engine::RectTransform>()) positionAssay(*rect, icon);
}

void ADCanvasIconInfo::showMiniIcon(const KelNaviteAdItem& item, const KelADConfig& config) {
    layoutCloseArea(Icon_miniAdCloseBtn, config);
    std::string url = item.icon;
    // The item's own icon wins and the first list entry is the fallback: an empty icon with the
    // list {a, b} downloads a. With neither, no download starts, yet the mini icon is still shown.
    if (url.empty() && !item.imgUrlList.empty()) url = item.imgUrlList.front();
    if (!url.empty() && Icon_miniAdImage) startRoutine(DonwoladPic(url, Icon_miniAdImage, clicks.reports()));
    setShown(Icon_miniAD, true);
}

bool ADCanvasIconInfo::showIconAd(const KelNaviteAdItem& item, const KelADConfig& config) {
    layoutCloseArea(Icon_AdCloseBtn, config);
    const PictureSlots slots{.bigGroup = Icon_AdImageGroup,
                             .bigImage = Icon_AdImage,
                             .videoGroup = Icon_AdVideoGroup,
                             .videoCover = Icon_Advideo,
                             .smallGroup = Icon_AdSmallGroup,
                             .smallImage = Icon_AdSmallImage,
                             .threeGroup = Icon_AdThreeGroup,
                             .threeImages = &Icon_AdThreeImages,
                             .threeTakesAll = false};
    // Icon_NativeAd was hidden by infoNative, so returning here keeps the layout off the screen
    // when its pictures could not be drawn.
    if (!drawPictures(*this, item, slots, clicks.reports())) return false;
    setShown(Icon_NativeAd, true);
    return true;
}

// Closes the view without calling reportClosed; onNativeClose adds that report for a tap on a
// close icon.
void ADCanvasIconInfo::onCallNativeClose() {
    setShown(Icon_NativeGroup, false);
    infoNative();
}

void ADCanvasIconInfo::onNativeClose() {
    Log::info("关闭广告");
    onCallNativeClose();
    // Comes after the reset, so the report must not depend on flags that clearFlags has dropped.
    clicks.reportClosed();
}

// Switches the outer group alone: content drawn earlier stays and comes back with show = true, and
// nothing is reported through clicks.
void ADCanvasIconInfo::setIconShow(bool show) { setShown(Icon_NativeGroup, show); }

}  // namespace game
