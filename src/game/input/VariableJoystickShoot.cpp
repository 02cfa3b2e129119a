/*
 * Sets isShoot while the stick is held, and passes each press and release on to the base stick,
 * which still does its own work.
 */
#include "game/input/VariableJoystickShoot.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VariableJoystickShoot);

void VariableJoystickShoot::OnPointerDown(engine::Vec2 screen) {
    // The flag changes before the base handler runs, so code called from there already sees the
    // new state.
    isShoot = true;
    VariableJoystick::OnPointerDown(screen);
}

void VariableJoystickShoot::OnPointerUp() {
    isShoot = false;
    VariableJoystick::OnPointerUp();
}

}  // namespace game
