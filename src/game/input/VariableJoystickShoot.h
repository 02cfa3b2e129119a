#pragma once
#include "packages/joystick/Joystick.h"

namespace game {

// The package's moded stick on the event system's pointer, saying whether
// it is held.
class VariableJoystickShoot final : public joystick::VariableJoystick {
public:
    bool isShoot = false;

    static void fields(engine::FieldSet<VariableJoystickShoot>& f) { f.inherit<joystick::VariableJoystick>(); }

protected:
    void OnPointerDown(engine::Vec2 screen) override;
    void OnPointerUp() override;
};

}  // namespace game
