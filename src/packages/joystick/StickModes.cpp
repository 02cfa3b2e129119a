/*
 * Moves and hides the stick's base according to the mode; the stick's own maths then reads the
 * base wherever these steps left it.
 */
#include "packages/joystick/StickModes.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"

namespace joystick {

namespace {

void showBase(Stick& stick, bool shown) {
    if (engine::RectTransform* base = stick.background.get()) base->gameObject().setActive(shown);
}

}  // namespace

void StickModes::startModes(Stick& stick) {
    MoveThreshold(moveThreshold);
    // Recorded before SetMode, which writes this position back in Fixed mode.
    if (engine::RectTransform* base = stick.background.get()) fixedPosition = base->anchoredPosition();
    SetMode(stick, joystickType);
}

void StickModes::SetMode(Stick& stick, JoystickType type) {
    joystickType = type;
    if (type == JoystickType::Fixed) {
        if (engine::RectTransform* base = stick.background.get()) base->setAnchoredPosition(fixedPosition);
        showBase(stick, true);
    } else {
        // Outside Fixed mode the base stays hidden until pressAt shows it.
        showBase(stick, false);
    }
}

void StickModes::pressAt(Stick& stick, engine::Vec2 screen) {
    if (joystickType == JoystickType::Fixed) return;
    if (engine::RectTransform* base = stick.background.get())
        base->setAnchoredPosition(stick.ScreenPointToAnchoredPosition(screen));
    showBase(stick, true);
}

void StickModes::released(Stick& stick) {
    if (joystickType != JoystickType::Fixed) showBase(stick, false);
}

void StickModes::follow(Stick& stick, float magnitude, engine::Vec2 normalised, engine::Vec2 radius) {
    if (joystickType != JoystickType::Dynamic || magnitude <= moveThreshold) return;
    // Moves the base by the excess only, leaving the finger moveThreshold radii from its centre:
    // magnitude 1.5, threshold 1 and radius 100 shift it 50 units.
    if (engine::RectTransform* base = stick.background.get())
        base->setAnchoredPosition(base->anchoredPosition() + engine::mul(normalised * (magnitude - moveThreshold), radius));
}

}  // namespace joystick
