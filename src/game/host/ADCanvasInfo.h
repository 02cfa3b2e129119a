#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/host/NativeAdParts.h"
#include "game/host/ReceiverTargets.h"

namespace game {

// Draws a native ad the host sends as data, in the layout its creativeType
// names, and reports its life to the host. Lives in "Prefabs/AdCanvas".
class ADCanvasInfo final : public NativeAdTarget {
public:
    engine::Ref<engine::GameObject> NativeAd;
    engine::Ref<engine::GameObject> AdImageGroup;
    engine::Ref<engine::Image> AdImage;
    engine::Ref<engine::GameObject> AdTextGroup;
    engine::Ref<engine::GameObject> AdSmallGroup;
    engine::Ref<engine::Image> AdSmallImage;
    engine::Ref<engine::GameObject> AdThreeGroup;
    std::vector<engine::Ref<engine::Image>> AdThreeImages;
    engine::Ref<engine::GameObject> AdVideoGroup;
    engine::Ref<engine::Image> Advideo;
    engine::Ref<engine::GameObject> AdCloseBtn;
    engine::Ref<engine::GameObject> AdCloseIcon;
    engine::Ref<engine::GameObject> AdBtn;
    engine::Ref<engine::Text> AdBtnText;
    engine::Ref<engine::Text> AdSourceText;
    engine::Ref<engine::Text> AdTitle;

    static void fields(engine::FieldSet<ADCanvasInfo>& f);

    void showNativeAD(const KelNaviteAdData& data) override;
    void onCallNativeClose() override;
    void onNativeClose();
    void infoNative();
    // Plays the video cover's clip (bound to the play button in the asset).
    bool Func();

    NativeAdClicks clicks{kFullViewReports};

protected:
    void awake() override;
    void start() override;

private:
    engine::Ref<engine::GameObject> videoPlayButton_;
};

}  // namespace game
