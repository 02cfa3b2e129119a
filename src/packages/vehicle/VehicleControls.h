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

// Turns the keys (W/S or the up/down arrows for gas and brake, A/D or
// left/right to steer, Space for the handbrake) and the on-screen controls
// under its object (VehicleButton, SteeringWheel) into the inputs of
// `vehicle` every frame. Shows `touchButtons` or `steeringWheel` by the
// mobile control type.
class VehicleControls : public engine::Component {
public:
    engine::Ref<VehicleController> vehicle;
    engine::Ref<engine::GameObject> touchButtons;   // left and right arrows
    engine::Ref<engine::GameObject> steeringWheel;  // the wheel itself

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
};

}  // namespace vehicle
