/*
 * Shows the lost level with a fade, a sound if there is a music player, and an AdLost call; hiding
 * ends with AdInGame.
 */
#include "game/ui/LostPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/audio/BKMusic.h"
#include "game/host/AdShow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LostPanel);

void LostPanel::ShowPanel() {
    PanelFadeIn();
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/Lost");
    AdShow::AdLost();
}

void LostPanel::HidePanel(Callback cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdInGame();
}

}  // namespace game
