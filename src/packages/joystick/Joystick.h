/*
 * Turns pointer callbacks into calls on Stick, through virtual press and release steps that
 * VariableJoystick extends with StickModes. Drags skip that layer and go to dragTo, which calls
 * the virtual HandleInput, so the modes still see each measured movement.
 */
#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "packages/joystick/Stick.h"
#include "packages/joystick/StickModes.h"

namespace joystick {

// A stick fed by the event system's pointer: one finger (or the mouse) at
// a time.
class Joystick : public engine::Component,
                 public Stick,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IDragHandler {
public:
    void onPointerDown(const engine::PointerEventData& e) override { OnPointerDown(e.position); }
    void onDrag(const engine::PointerEventData& e) override { dragTo(e.position); }
    void onPointerUp(const engine::PointerEventData&) override { OnPointerUp(); }

    static void fields(engine::FieldSet<Joystick>& f) { Stick::fields(f); }

protected:
    void start() override;
    // A press counts as a drag to the same point, so input is set before the finger moves.
    virtual void OnPointerDown(engine::Vec2 screen) { dragTo(screen); }
    virtual void OnPointerUp() { releaseStick(); }
};

// The same with the fixed, floating and dynamic modes.
class VariableJoystick : public Joystick, public StickModes {
public:
    // Passes this object as the stick; the qualified name is needed because this overload hides
    // the inherited two-argument one.
    void SetMode(JoystickType type) { StickModes::SetMode(*this, type); }
    void HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius) override;

    static void fields(engine::FieldSet<VariableJoystick>& f) {
        f.inherit<Joystick>();
        StickModes::fields(f);
    }

protected:
    void start() override;
    void OnPointerDown(engine::Vec2 screen) override;
    void OnPointerUp() override;
};

}  // namespace joystick
