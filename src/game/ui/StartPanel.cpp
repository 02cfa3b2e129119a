/*
 * Runs the start screen as a chain of callbacks: Init asks for the background, the answer starts
 * the bar, and the full bar calls GoMain.
 */
#include "game/ui/StartPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "game/audio/BKMusic.h"
#include "game/host/AdShow.h"
#include "game/ui/SceneNames.h"
#include "game/ui/UIManagerK.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StartPanel);

void StartPanel::ShowPanel() {
    gameObject().setActive(true);
    AdShow::AdHome();
}

void StartPanel::Init() {
    if (BKMusic* music = BKMusic::Instance()) music->PlayMusic("Sounds/BGM2");
    AdShow::AdLoad();
    resetBar();
    // The panel may be destroyed before the answer comes; the Ref then tests false and the chain
    // stops.
    engine::Ref<StartPanel> self = this;
    requestBackground(1, "未获得开始页面图片", [self] {
        if (self) self->SliderUpdate();
    });
}

void StartPanel::SliderUpdate() {
    engine::Ref<StartPanel> self = this;
    startRoutine(fillBar([self] {
        if (self) self->GoMain();
    }));
}

void StartPanel::GoMain() {
    engine::SceneManager::loadScene(SceneNames::Main);
    // The canvas survives scene loads, so loading Main does not remove this panel by itself.
    UIManagerK::Instance().HidePanel<StartPanel>();
    AdShow::AdLoadEnd();
}

}  // namespace game
