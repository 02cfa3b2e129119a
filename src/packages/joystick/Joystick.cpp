/*
 * Joins pointer events to the shared stick maths, with each VariableJoystick override running its
 * mode step before the plain one.
 */
#include "packages/joystick/Joystick.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace joystick {

ENGINE_REGISTER_COMPONENT(Joystick);
ENGINE_REGISTER_COMPONENT(VariableJoystick);

void Joystick::start() {
    if (engine::RectTransform* own = engine::rectTransformOf(gameObject())) startStick(*own);
}

void VariableJoystick::start() {
    Joystick::start();
    startModes(*this);
}

void VariableJoystick::OnPointerDown(engine::Vec2 screen) {
    // The base must move first, because the press is then measured from its new centre.
    pressAt(*this, screen);
    Joystick::OnPointerDown(screen);
}

void VariableJoystick::OnPointerUp() {
    released(*this);
    Joystick::OnPointerUp();
}

void VariableJoystick::HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius) {
    // The mode step gets the magnitude before the base step limits input to length 1.
    follow(*this, magnitude, normalised, radius);
    Joystick::HandleInput(magnitude, normalised, radius);
}

}  // namespace joystick
