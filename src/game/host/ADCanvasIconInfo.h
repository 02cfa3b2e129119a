#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/host/NativeAdParts.h"
#include "game/host/ReceiverTargets.h"

namespace game {

// Draws an icon-style native ad anchored to a screen edge or corner: the mini
// icon (icon type 2) or the larger icon ad. Lives in "Prefabs/AdCanvas".
class ADCanvasIconInfo final : public IconAdTarget {
public:
    engine::Ref<engine::GameObject> Icon_NativeGroup;
    engine::Ref<engine::GameObject> Icon_miniAD;
    engine::Ref<engine::Image> Icon_miniAdImage;
    engine::Ref<engine::GameObject> Icon_miniAdCloseBtn;
    engine::Ref<engine::GameObject> Icon_miniAdCloseIcon;
    engine::Ref<engine::GameObject> Icon_NativeAd;
    engine::Ref<engine::GameObject> Icon_AdImageGroup;
    engine::Ref<engine::Image> Icon_AdImage;
    engine::Ref<engine::GameObject> Icon_AdTextGroup;
    engine::Ref<engine::GameObject> Icon_AdSmallGroup;
    engine::Ref<engine::Image> Icon_AdSmallImage;
    engine::Ref<engine::GameObject> Icon_AdThreeGroup;
    std::vector<engine::Ref<engine::Image>> Icon_AdThreeImages;
    engine::Ref<engine::GameObject> Icon_AdVideoGroup;
    engine::Ref<engine::Image> Icon_Advideo;
    engine::Ref<engine::GameObject> Icon_AdCloseBtn;
    engine::Ref<engine::GameObject> Icon_AdCloseIcon;
    engine::Ref<engine::Text> Icon_AdSourceText;
    engine::Ref<engine::Text> Icon_AdTitle;

    static constexpr int kMiniIcon = 2;

    static void fields(engine::FieldSet<ADCanvasIconInfo>& f);

    void showNativeAD(const KelNaviteAdData& data) override;
    void onCallNativeClose() override;
    void setIconShow(bool show) override;
    void onNativeClose();
    void infoNative();
    // Plays the video cover's clip (bound to the play button in the asset).
    bool Func();

    NativeAdClicks clicks{kIconViewReports};

protected:
    void awake() override;

private:
    engine::Ref<engine::GameObject> videoPlayButton_;
    void place(const engine::Ref<engine::GameObject>& object, const KelIconAd& icon);
    void showMiniIcon(const KelNaviteAdItem& item, const KelADConfig& config);
    bool showIconAd(const KelNaviteAdItem& item, const KelADConfig& config);
};

}  // namespace game
