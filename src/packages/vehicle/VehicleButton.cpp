/*
 * Works out whether a driving button is held, from two independent sources: code calling press and
 * release, and pointers polled each update. Either one is enough, and every change ends in
 * showPressed, which matches the drawn size to the result.
 */
#include "packages/vehicle/VehicleButton.h"

#include "ScreenPointers.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

// The names stand in the order of the enum's values, so a change to one needs the same change in
// the other.
template <>
struct engine::EnumNames<vehicle::VehicleAction> {
    static constexpr bool defined = true;
    static constexpr std::array<const char*, 5> names{"Gas", "Brake", "Handbrake", "Left", "Right"};
};

namespace vehicle {

void VehicleButton::press() {
    pressedByCode_ = true;
    showPressed();
}

void VehicleButton::release() {
    pressedByCode_ = false;
    showPressed();
}

void VehicleButton::onDisable() {
    pressedByCode_ = touched_ = false;
    showPressed();
}

void VehicleButton::update() {
    bool touched = false;
    if (followsPointers)
        for (const ScreenPointer& p : screenPointers()) touched = touched || pointsAt(gameObject(), p.position);
    // Assigned even when pointers are not followed, so switching followsPointers off lets go of an
    // old touch.
    touched_ = touched;
    showPressed();
}

void VehicleButton::showPressed() {
    const float scale = pressed() ? kPressedScale : 1.0f;
    // Writes the scale only when it differs; x stands for all three axes, which are set together.
    if (transform().localScale().x != scale) transform().setLocalScale(engine::Vec3::one() * scale);
}

void VehicleButton::fields(engine::FieldSet<VehicleButton>& f) {
    f.field("action", &VehicleButton::action).field("followsPointers", &VehicleButton::followsPointers);
}

ENGINE_REGISTER_COMPONENT(VehicleButton);

}  // namespace vehicle
