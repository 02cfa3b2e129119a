#include "game/level/DriveButton.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DriveButton);

void DriveButton::onPointerDown(const engine::PointerEventData& e) {
    pressed_ = true;
    OnPointerDown.emit(e.position);
}

void DriveButton::onPointerUp(const engine::PointerEventData&) {
    pressed_ = false;
    OnPointerUp.emit();
}

// A button hidden under a held finger (the control switch) lets go, or the
// vehicle would keep the input forever.
void DriveButton::onDisable() {
    if (!pressed_) return;
    pressed_ = false;
    OnPointerUp.emit();
}

}  // namespace game
