/*
 * Connects an offer's two buttons and swaps the ad placement on show and hide, while requestVideo,
 * left to subclasses, decides what a press on freeBtn starts.
 */
#include "game/ui/VideoOfferPanel.h"

#include <string>

#include "game/host/AdShow.h"
#include "game/audio/ButtonClicks.h"
#include "game/ui/UIManagerK.h"

namespace game {

void VideoOfferPanel::fields(engine::FieldSet<VideoOfferPanel>& f) {
    f.inherit<BasePanel>().field("noBtn", &VideoOfferPanel::noBtn).field("freeBtn", &VideoOfferPanel::freeBtn);
}

void VideoOfferPanel::Init() {
    bindClick(*this, noBtn.get(), [name = typeName()] { UIManagerK::Instance().HidePanel(name); });
    // The click handler tests its own Ref first, so a press does nothing once that Ref is empty.
    engine::Ref<VideoOfferPanel> self = this;
    bindClick(*this, freeBtn.get(), [self] {
        if (self) self->requestVideo();
    });
}

void VideoOfferPanel::ShowPanel() {
    PanelFadeIn();
    AdShow::AdCom();
}

void VideoOfferPanel::HidePanel(Callback cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

}  // namespace game
