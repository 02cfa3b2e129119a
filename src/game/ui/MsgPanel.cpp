/*
 * Shows a message panel with a fade and an AdInGame call, and hides it through UIManagerK when
 * okBtm is clicked; the text is not touched here.
 */
#include "game/ui/MsgPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/host/AdShow.h"
#include "game/audio/ButtonClicks.h"
#include "game/ui/UIManagerK.h"

namespace game {

void MsgPanel::fields(engine::FieldSet<MsgPanel>& f) {
    f.inherit<BasePanel>().field("message", &MsgPanel::message).field("okBtm", &MsgPanel::okBtm);
}

void MsgPanel::Init() {
    bindClick(*this, okBtm.get(), [] { UIManagerK::Instance().HidePanel<MsgPanel>(); });
}

void MsgPanel::ShowPanel() {
    PanelFadeIn();
    AdShow::AdInGame();
}

ENGINE_REGISTER_COMPONENT(MsgPanel);

}  // namespace game
