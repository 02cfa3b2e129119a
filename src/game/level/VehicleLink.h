#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

// What level play asks of the vehicle package.

// Starts the engine of the vehicle on car and hands it the on-screen and key
// controls under controls (the level's carController), if any.
void startVehicleEngine(engine::GameObject& car, engine::GameObject* controls);
// The steering wheel, or the touch arrows, for every level from now on.
void setSteeringWheelControls(bool steeringWheel);
// Presses or releases the vehicle package's on-screen control on a button object.
void pressVehicleButton(engine::Component* button, bool pressed);

}  // namespace game
