#pragma once
#include "engine/assets/FieldSet.h"
#include "game/input/TouchButton.h"
#include "packages/joystick/Stick.h"
#include "packages/joystick/StickModes.h"

namespace game {

// A stick on a multi-touch button: its finger comes from the touch button
// manager, so it keeps working while other fingers hold the driving buttons
// (and with the browser's touches). It follows its own press, drag and
// release events.
class JoystickWebGL : public TouchButton, public joystick::Stick {
public:
    virtual void TouchDown(engine::Vec2 screen) { dragTo(screen); }
    void TouchDrag(engine::Vec2 screen) { dragTo(screen); }
    virtual void TouchUp() { releaseStick(); }

    static void fields(engine::FieldSet<JoystickWebGL>& f);

protected:
    void awake() override;
    void start() override;
};

// The same with the fixed, floating and dynamic modes.
class VariableJoystickWebGL : public JoystickWebGL, public joystick::StickModes {
public:
    void SetMode(joystick::JoystickType type) { StickModes::SetMode(*this, type); }
    void TouchDown(engine::Vec2 screen) override;
    void TouchUp() override;
    void HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius) override;

    static void fields(engine::FieldSet<VariableJoystickWebGL>& f);

protected:
    void start() override;
};

// A moded stick that says whether it is held (aim and shoot while held).
class VariableJoystickShootWebGL final : public VariableJoystickWebGL {
public:
    bool isShoot = false;

    void TouchDown(engine::Vec2 screen) override;
    void TouchUp() override;

    static void fields(engine::FieldSet<VariableJoystickShootWebGL>& f) { f.inherit<VariableJoystickWebGL>(); }
};

}  // namespace game
