#pragma once
#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"

namespace game {

// An offer of currency for a rewarded video: decline (noBtn) or watch
// (freeBtn). Opening it is a secondary-panel placement, closing it brings
// the home placement back.
class VideoOfferPanel : public BasePanel {
public:
    engine::Ref<engine::Button> noBtn, freeBtn;

    static void fields(engine::FieldSet<VideoOfferPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;

protected:
    virtual void requestVideo() = 0;
};

}  // namespace game
