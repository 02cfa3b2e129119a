#include "game/ui/SidebarPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/host/AdShow.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/UIManagerK.h"

namespace game {

void SidebarPanel::fields(engine::FieldSet<SidebarPanel>& f) {
    f.inherit<BasePanel>().field("okBtm", &SidebarPanel::okBtm).field("closeBtn", &SidebarPanel::closeBtn);
}

void SidebarPanel::Init() {
    bindClick(
        okBtm, *this,
        [] {
            AdShow::AdSideBar();
            PlayButtonSound();
            UIManagerK::Instance().HidePanel<SidebarPanel>();
        },
        false);
    bindClick(
        closeBtn, *this,
        [] {
            PlayButtonSound();
            UIManagerK::Instance().HidePanel<SidebarPanel>();
        },
        false);
}

void SidebarPanel::ShowPanel() {
    PanelFadeIn();
    AdShow::AdInGame();
}

ENGINE_REGISTER_COMPONENT(SidebarPanel);

}  // namespace game
