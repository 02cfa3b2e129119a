/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "game/host/VivoRpkAdModle.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VivoRpkAdModle);

}  // namespace game
