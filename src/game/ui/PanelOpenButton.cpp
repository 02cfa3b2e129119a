/*
 * Wires the button on its own object at start; the click keeps its own copy of the panel name.
 */
#include "game/ui/PanelOpenButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/audio/ButtonClicks.h"
#include "game/ui/PanelLinks.h"

namespace game {

void PanelOpenButton::start() {
    bindClick(*this, getComponent<engine::Button>(), [name = panel] { openPanel(name); });
}

ENGINE_REGISTER_COMPONENT(PanelOpenButton);

}  // namespace game
