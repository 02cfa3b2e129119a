#pragma once
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace vehicle {

class SteeringWheel;
class VehicleButton;
class VehicleController;

// Which on-screen control a phone shows: the five touch buttons (gas, brake,
// handbrake, left, right) or the steering wheel with the pedals. One choice
// for the whole game: it holds across scene loads.
enum class MobileControlType { TouchScreen, SteeringWheel };

// Driving input that a scene works out by its own rules (its own keys, say)
// and hands to the controls each frame.
struct HeldInput {
    float throttle = 0;  // 0..1
    float brake = 0;     // 0..1
    float steer = 0;     // -1..1
    bool handbrake = false;
};

// Turns the keys (W/S or the up/down arrows for gas and brake, A/D or
// left/right to steer, Space for the handbrake), the on-screen controls
// under its object (VehicleButton, SteeringWheel) and what a scene holds
// (hold) into the inputs of `vehicle` every frame: a pedal is down when any
// of them holds it, the steering is their sum. Shows `touchButtons` or
// `steeringWheel` by the mobile control type.
class VehicleControls : public engine::Component {
public:
    engine::Ref<VehicleController> vehicle;
    engine::Ref<engine::GameObject> touchButtons;   // left and right arrows
    engine::Ref<engine::GameObject> steeringWheel;  // the wheel itself
    // Off where a scene reads the keys itself and hands over what they mean
    // by hold: then its keys are the only ones that drive.
    bool readsKeys = true;

    // Until the next call; the scene calls it every frame, before lateUpdate.
    void hold(const HeldInput& input) { held_ = input; }

    static void setMobileControlType(MobileControlType type);
    static MobileControlType mobileControlType();

    static void fields(engine::FieldSet<VehicleControls>& f);

protected:
    void start() override;
    // After the buttons and the wheel have read this frame's fingers.
    void lateUpdate() override;

private:
    void showChosenControls();

    std::vector<engine::Ref<VehicleButton>> buttons_;
    std::vector<engine::Ref<SteeringWheel>> wheels_;
    HeldInput held_;
};

}  // namespace vehicle
