/*
 * Hides View at start and on each Show call, ignoring the text.
 */
#include "game/host/KADMask.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

void KADMask::start() { Show(""); }

void KADMask::Show(const std::string&) {
    if (View) View->setActive(false);
}

ENGINE_REGISTER_COMPONENT(KADMask);

}  // namespace game
