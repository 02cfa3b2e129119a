#include "game/level/VehicleLink.h"

#include "engine/core/GameObject.h"
#include "game/level/GameScene.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

void startVehicleEngine(engine::GameObject& car, engine::GameObject* controls) {
    (void)controls;
    if (auto* vehicle = car.getComponent<vehicle::VehicleController>()) vehicle->startEngine();
}

void driveVehicle(engine::GameObject& car, const VehicleInputs& inputs) {
    auto* vehicle = car.getComponent<vehicle::VehicleController>();
    if (!vehicle) return;
    vehicle->setThrottle(inputs.throttle);
    vehicle->setBrake(inputs.brake);
    vehicle->setSteer(inputs.steering);
}

void setSteeringWheelControls(bool steeringWheel) { (void)steeringWheel; }

void pressVehicleButton(engine::Component* button, bool pressed) {
    (void)button;
    (void)pressed;
}

}  // namespace game
