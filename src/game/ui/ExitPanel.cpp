#include "game/ui/ExitPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/host/AdShow.h"
#include "game/audio/ButtonClicks.h"
#include "game/ui/UIManagerK.h"

namespace game {

void ExitPanel::fields(engine::FieldSet<ExitPanel>& f) {
    f.inherit<BasePanel>().field("noBtn", &ExitPanel::noBtn).field("yesBtn", &ExitPanel::yesBtn);
}

void ExitPanel::Init() {
    bindClick(*this, noBtn.get(), [] { UIManagerK::Instance().HidePanel<ExitPanel>(); });
    bindClick(*this, yesBtn.get(), &ExitPanel::ExitGame);
}

// The channel's answer may come after the dialog is gone: showing it then
// would touch nothing, but the player's wish to quit still holds.
void ExitPanel::ShowPanel() {
    engine::Ref<ExitPanel> self = this;
    AdShow::AdQuitFrom(
        [self] {
            if (!self) return;
            AdShow::AdCom();
            self->PanelFadeIn();
        },
        &ExitPanel::ExitGame);
}

void ExitPanel::ExitGame() {
    UIManagerK::Instance().HidePanel<ExitPanel>();
    AdShow::AdQuit();
}

ENGINE_REGISTER_COMPONENT(ExitPanel);

}  // namespace game
