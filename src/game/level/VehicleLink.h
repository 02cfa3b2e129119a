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
// Hands the level's own reading of its keys and buttons, for this frame, to
// the vehicle package's controls that hold the driving button (the level's
// carController), which then read no keys of their own.
void holdVehicleInputs(engine::Component* drivingButton, float throttle, float brake, float steering);

}  // namespace game
