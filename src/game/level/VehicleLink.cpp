/*
 * Forwards level play's requests to the vehicle package by looking up its components on the
 * objects the level passes in, so callers need no vehicle headers. Where a lookup finds no object
 * or component, the call does nothing.
 */
#include "game/level/VehicleLink.h"

#include "engine/core/GameObject.h"
#include "packages/vehicle/VehicleButton.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleControls.h"

namespace game {

void startVehicleEngine(engine::GameObject& car, engine::GameObject* controls) {
    auto* vehicle = car.getComponent<vehicle::VehicleController>();
    if (!vehicle) return;
    vehicle->startEngine();
    if (!controls) return;
    // Controls on inactive objects are linked too, so a panel shown later already drives this car.
    for (auto* driving : controls->getComponentsInChildren<vehicle::VehicleControls>(true)) driving->vehicle = vehicle;
}

void setSteeringWheelControls(bool steeringWheel) {
    vehicle::VehicleControls::setMobileControlType(steeringWheel ? vehicle::MobileControlType::SteeringWheel
                                                                 : vehicle::MobileControlType::TouchScreen);
}

void pressVehicleButton(engine::Component* button, bool pressed) {
    auto* control = button ? button->getComponent<vehicle::VehicleButton>() : nullptr;
    if (!control) return;
    if (pressed) control->press();
    else control->release();
}

void holdVehicleInputs(engine::Component* drivingButton, float throttle, float brake, float steering) {
    auto* controls = drivingButton ? drivingButton->gameObject().getComponentInParent<vehicle::VehicleControls>() : nullptr;
    if (!controls) return;
    // Key reading stays off after this call, so the values held here do not compete with the
    // controls' own keys.
    controls->readsKeys = false;
    controls->hold({.throttle = throttle, .brake = brake, .steer = steering});
}

}  // namespace game
