/*
 * Takes the loading screen through fixed stages: ShowPanel resets the bar, GoMain requests the
 * picture, its answer starts SliderUpdate, and the full bar runs the action and hides the panel.
 */
#include "game/ui/LoadPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/host/AdShow.h"
#include "game/ui/UIManagerK.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LoadPanel);

void LoadPanel::ShowPanel() {
    gameObject().setActive(true);
    resetBar();
}

void LoadPanel::GoMain(Action action) {
    AdShow::AdLoad();
    engine::Ref<LoadPanel> self = this;
    requestBackground(2, "未获得加载页面图片", [self, action = std::move(action)] {
        if (self) self->SliderUpdate(action);
    });
}

void LoadPanel::SliderUpdate(Action action) {
    // Without a host picture the asset's own background shows.
    if (bgImg) bgImg->color = engine::Color{1, 1, 1, 1};
    // The callback captures the action but not the panel, which is why the hide goes through
    // UIManagerK by type.
    startRoutine(fillBar([action = std::move(action)] {
        if (action) action();
        UIManagerK::Instance().HidePanel<LoadPanel>();
        AdShow::AdLoadEnd();
    }));
}

}  // namespace game
