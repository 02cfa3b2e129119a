#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace vehicle {

enum class VehicleAction { Gas, Brake, Handbrake, Left, Right };

// An on-screen driving button, held while any finger (or the held mouse) is
// on it, so pedals and arrows work together; a thumb that slides onto it
// holds it too. Scene buttons may also press and release it by code. A held
// button is drawn a little smaller.
class VehicleButton : public engine::Component {
public:
    static constexpr float kPressedScale = 0.9f;

    VehicleAction action = VehicleAction::Gas;
    // Off when a scene button of its own decides what a finger does and
    // presses and releases this one by code: then only that counts.
    bool followsPointers = true;

    void press();
    void release();
    bool pressed() const { return pressedByCode_ || touched_; }

    static void fields(engine::FieldSet<VehicleButton>& f);

protected:
    void update() override;
    void onDisable() override;

private:
    void showPressed();

    bool pressedByCode_ = false;
    bool touched_ = false;
};

}  // namespace vehicle
