#pragma once
#include "packages/joystick/Stick.h"

namespace joystick {

enum class JoystickType { Fixed, Floating, Dynamic };

// Where the base sits: fixed where the layout put it, floating under the
// finger from each press, or dynamic, also dragged along when the finger
// pulls beyond moveThreshold radii. Joysticks that have modes hold one and
// call it from their press, release and input steps.
class StickModes {
public:
    float moveThreshold = 1;
    JoystickType joystickType = JoystickType::Fixed;
    engine::Vec2 fixedPosition;  // the base's position at start

    float MoveThreshold() const { return moveThreshold; }
    void MoveThreshold(float threshold) { moveThreshold = std::abs(threshold); }

    // After the stick's own start.
    void startModes(Stick& stick);
    void SetMode(Stick& stick, JoystickType type);
    // Before the stick takes the press at screen.
    void pressAt(Stick& stick, engine::Vec2 screen);
    // Before the stick lets go.
    void released(Stick& stick);
    // Before the stick's own input step.
    void follow(Stick& stick, float magnitude, engine::Vec2 normalised, engine::Vec2 radius);

    template <class T>
    static void fields(engine::FieldSet<T>& f) {
        f.field("moveThreshold", &StickModes::moveThreshold).field("joystickType", &StickModes::joystickType);
    }
};

}  // namespace joystick

template <>
struct engine::EnumNames<joystick::JoystickType> {
    static constexpr bool defined = true;
    static constexpr const char* names[] = {"Fixed", "Floating", "Dynamic"};
};
