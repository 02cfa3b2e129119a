/*
 * Asks for confirmation before a logout: no hides the panel through UIManagerK, yes calls
 * AdShow::AdLogout.
 */
#include "game/ui/LogoutPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/host/AdShow.h"
#include "game/audio/ButtonClicks.h"
#include "game/ui/UIManagerK.h"

namespace game {

void LogoutPanel::fields(engine::FieldSet<LogoutPanel>& f) {
    f.inherit<BasePanel>().field("noBtn", &LogoutPanel::noBtn).field("yesBtn", &LogoutPanel::yesBtn);
}

void LogoutPanel::Init() {
    bindClick(*this, noBtn.get(), [] { UIManagerK::Instance().HidePanel<LogoutPanel>(); });
    // LogoutGame is static and needs no panel, so it is passed directly without a capture. Nothing
    // in it hides the panel.
    bindClick(*this, yesBtn.get(), &LogoutPanel::LogoutGame);
}

void LogoutPanel::ShowPanel() {
    PanelFadeIn();
    AdShow::AdCom();
}

void LogoutPanel::HidePanel(Callback cellBack) {
    // cellBack is moved away here and must not be used after this call.
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void LogoutPanel::LogoutGame() { AdShow::AdLogout(); }

ENGINE_REGISTER_COMPONENT(LogoutPanel);

}  // namespace game
