#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace joystick {

enum class AxisOptions { Both, Horizontal, Vertical };

// A stick's state and maths, whatever hands it the finger (the event
// system's pointer or a multi-touch button). Positions given to it are
// screen pixels with the origin at the top left; its input is y up, each
// axis -1..1.
class Stick {
public:
    float handleRange = 1;  // knob travel, in stick radii
    float deadZone = 0;     // input magnitude at or below which the input is zero
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false, snapY = false;
    engine::Ref<engine::RectTransform> background;  // the base
    engine::Ref<engine::RectTransform> handle;      // the knob
    engine::Ref<engine::RectTransform> baseRect;    // the touch area
    engine::Ref<engine::Canvas> canvas;
    engine::Vec2 input;

    virtual ~Stick() = default;

    float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
    engine::Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    float HandleRange() const { return handleRange; }
    void HandleRange(float range) { handleRange = std::abs(range); }
    float DeadZone() const { return deadZone; }
    void DeadZone(float zone) { deadZone = std::abs(zone); }

    // At start: own is the touch area, enclosing the stick.
    void startStick(engine::RectTransform& own);
    // Press and drag alike: the stick follows the finger at screen.
    void dragTo(engine::Vec2 screen);
    void releaseStick();

    virtual void HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius);
    void FormatInput();
    // -1, 0 or 1 for one axis.
    float SnapFloat(float value, AxisOptions snapAxis) const;
    // The base's anchored position that puts it under the screen point.
    engine::Vec2 ScreenPointToAnchoredPosition(engine::Vec2 screen) const;

    template <class T>
    static void fields(engine::FieldSet<T>& f) {
        f.field("handleRange", &Stick::handleRange)
            .field("deadZone", &Stick::deadZone)
            .field("axisOptions", &Stick::axisOptions)
            .field("snapX", &Stick::snapX)
            .field("snapY", &Stick::snapY)
            .field("background", &Stick::background)
            .field("handle", &Stick::handle);
    }

protected:
    // Half the base's size, in canvas units.
    engine::Vec2 radius() const;
};

}  // namespace joystick

template <>
struct engine::EnumNames<joystick::AxisOptions> {
    static constexpr bool defined = true;
    static constexpr const char* names[] = {"Both", "Horizontal", "Vertical"};
};
