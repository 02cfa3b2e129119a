/*
 * Offers the host's sidebar: accepting asks the host to open it and then hides the panel, while
 * closing only hides it.
 */
#include "game/ui/SidebarPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/host/AdShow.h"
#include "game/audio/ButtonClicks.h"
#include "game/ui/UIManagerK.h"

namespace game {

void SidebarPanel::fields(engine::FieldSet<SidebarPanel>& f) {
    f.inherit<BasePanel>().field("okBtm", &SidebarPanel::okBtm).field("closeBtn", &SidebarPanel::closeBtn);
}

void SidebarPanel::Init() {
    bindClick(*this, okBtm.get(), [] {
        AdShow::AdSideBar();
        UIManagerK::Instance().HidePanel<SidebarPanel>();
    });
    bindClick(*this, closeBtn.get(), [] { UIManagerK::Instance().HidePanel<SidebarPanel>(); });
}

void SidebarPanel::ShowPanel() {
    // Fades in directly instead of going through BasePanel::ShowPanel, then switches to the
    // in-game ad placement.
    PanelFadeIn();
    AdShow::AdInGame();
}

ENGINE_REGISTER_COMPONENT(SidebarPanel);

}  // namespace game
