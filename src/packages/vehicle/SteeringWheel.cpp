/*
 * Turns a wheel widget by the change in a finger's bearing about its centre. Each update either
 * follows the finger that holds the wheel, looks for a new finger that came down on it, or springs
 * the angle back to zero. Every change of angle goes through turnTo, which keeps the stored angle
 * and the drawn rotation in step.
 */
#include "packages/vehicle/SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "ScreenPointers.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace vehicle {

float SteeringWheel::bearing(engine::Vec2 screen) const {
    const engine::RectTransform* rect = engine::rectTransformOf(gameObject());
    const engine::Vec2 centre = rect ? rect->screenCenter() : engine::Vec2{};
    // Screen y grows downward, so atan2 grows clockwise.
    return std::atan2(screen.y - centre.y, screen.x - centre.x) * engine::kRadToDeg;
}

void SteeringWheel::turnTo(float angle) {
    // std::clamp would let a NaN through and it would stay in every later sum, so a non-finite
    // angle resets the wheel to the middle.
    angle_ = std::isfinite(angle) ? std::clamp(angle, -maxAngle, maxAngle) : 0.0f;
    // The UI turns counter-clockwise for a positive angle.
    transform().setLocalEulerAngles({0, 0, -angle_});
}

void SteeringWheel::follow(engine::Vec2 screen) {
    // From 179 to -179 degrees the plain difference is -358; the remainder makes it a turn of +2.
    const float now = bearing(screen);
    // The shorter way round: a finger crossing the left side flips atan2's sign.
    const float turn = std::remainder(now - lastBearing_, 360.0f);
    lastBearing_ = now;
    turnTo(angle_ + turn);
}

void SteeringWheel::update() {
    const auto pointers = screenPointers();
    if (held_) {
        auto it = std::find_if(pointers.begin(), pointers.end(), [&](auto& p) { return p.id == pointer_; });
        if (it != pointers.end()) {
            follow(it->position);
            return;
        }
        // The finger has lifted. The code goes on, so another finger that came down this same
        // frame can take over.
        held_ = false;
    }
    for (const ScreenPointer& p : pointers) {
        if (!p.began || !pointsAt(gameObject(), p.position)) continue;
        held_ = true;
        pointer_ = p.id;
        // Starting from the finger's own bearing keeps the wheel from jumping to it on the first
        // follow.
        lastBearing_ = bearing(p.position);
        return;
    }
    if (angle_ == 0) return;
    // At 500 degrees per second a frame of 0.02 s takes off 10 degrees; max and min stop the
    // return at exactly zero.
    const float back = returnSpeed * engine::Time::unscaledDeltaTime();
    turnTo(angle_ > 0 ? std::max(0.0f, angle_ - back) : std::min(0.0f, angle_ + back));
}

void SteeringWheel::onDisable() {
    held_ = false;
    turnTo(0);
}

void SteeringWheel::fields(engine::FieldSet<SteeringWheel>& f) {
    f.field("maxAngle", &SteeringWheel::maxAngle).field("returnSpeed", &SteeringWheel::returnSpeed);
}

ENGINE_REGISTER_COMPONENT(SteeringWheel);

}  // namespace vehicle
