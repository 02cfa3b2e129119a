#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vehicle {

// An on-screen steering wheel: a finger that comes down on it turns it about
// its centre (up to maxAngle either way) while the other hand works the
// pedals; letting go springs it back at returnSpeed. Clockwise on screen
// steers right.
class SteeringWheel : public engine::Component {
public:
    float maxAngle = 200;     // degrees of wheel turn for a full lock
    float returnSpeed = 500;  // degrees per second once let go

    // -1 (full left) .. 1 (full right).
    float value() const { return maxAngle > 0 ? angle_ / maxAngle : 0.0f; }
    float angle() const { return angle_; }
    bool held() const { return held_; }

    static void fields(engine::FieldSet<SteeringWheel>& f);

protected:
    void update() override;
    void onDisable() override;

private:
    // Of the screen point about the wheel's centre, degrees clockwise.
    float bearing(engine::Vec2 screen) const;
    void turnTo(float angle);
    void follow(engine::Vec2 screen);

    float angle_ = 0;
    float lastBearing_ = 0;
    bool held_ = false;
    int pointer_ = 0;
};

}  // namespace vehicle
