/*
 * Connects the touch events of a button to a stick: one set of subscriptions made in awake serves
 * the whole class family, because the handlers call virtual methods. Each override does its own
 * step and then passes the call to its base, which moves or releases the stick.
 */
#include "game/input/JoystickWebGL.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace game {

ENGINE_REGISTER_COMPONENT(JoystickWebGL);
ENGINE_REGISTER_COMPONENT(VariableJoystickWebGL);
ENGINE_REGISTER_COMPONENT(VariableJoystickShootWebGL);

void JoystickWebGL::fields(engine::FieldSet<JoystickWebGL>& f) {
    f.inherit<TouchButton>();
    Stick::fields(f);
}

void JoystickWebGL::awake() {
    TouchButton::awake();
    onTouchDown.subscribe(*this, [this](engine::Vec2 screen) { TouchDown(screen); });
    onTouchDrag.subscribe(*this, [this](engine::Vec2 screen) { TouchDrag(screen); });
    onTouchUp.subscribe(*this, [this] { TouchUp(); });
}

void JoystickWebGL::start() {
    // Without a rectangle on its object the stick is not started.
    if (engine::RectTransform* own = engine::rectTransformOf(gameObject())) startStick(*own);
}

void VariableJoystickWebGL::fields(engine::FieldSet<VariableJoystickWebGL>& f) {
    f.inherit<JoystickWebGL>();
    StickModes::fields(f);
}

void VariableJoystickWebGL::start() {
    JoystickWebGL::start();
    startModes(*this);
}

void VariableJoystickWebGL::TouchDown(engine::Vec2 screen) {
    // The mode sees the press before the base turns the same point into a drag.
    pressAt(*this, screen);
    JoystickWebGL::TouchDown(screen);
}

void VariableJoystickWebGL::TouchUp() {
    released(*this);
    JoystickWebGL::TouchUp();
}

void VariableJoystickWebGL::HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius) {
    follow(*this, magnitude, normalised, radius);
    JoystickWebGL::HandleInput(magnitude, normalised, radius);
}

void VariableJoystickShootWebGL::TouchDown(engine::Vec2 screen) {
    // Set before the base call, so code run by the press already reads the stick as held.
    isShoot = true;
    VariableJoystickWebGL::TouchDown(screen);
}

void VariableJoystickShootWebGL::TouchUp() {
    isShoot = false;
    VariableJoystickWebGL::TouchUp();
}

}  // namespace game
