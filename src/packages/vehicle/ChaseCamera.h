#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace vehicle {

// Puts its object (the camera) behind and above `target`, easing after it,
// aiming where the target will be lookAhead seconds on at its speed. Walls
// and ground between the target and that place pull the camera in front of
// them, so it never looks from inside a wall; the target's own bodies (its
// trailer too) are seen through.
class ChaseCamera : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    float distance = 7;
    float height = 2.8f;
    float lookHeight = 1.2f;   // the point aimed at, above the target's origin
    float followRate = 5;      // per second; 0 follows at once
    float lookAhead = 0.3f;    // seconds
    float wallMargin = 0.3f;   // metres kept in front of a wall

    // Jumps to the place behind the target (after a respawn).
    void snap() { snapped_ = false; }

    static void fields(engine::FieldSet<ChaseCamera>& f);

protected:
    void onEnable() override { snap(); }
    void lateUpdate() override;

private:
    // Where the view from `pivot` toward `wanted` first meets something solid
    // that is not part of the target, less the margin.
    engine::Vec3 clearOfWalls(engine::Vec3 pivot, engine::Vec3 wanted) const;
    bool partOfTarget(const engine::GameObject& hit) const;

    engine::Vec3 smoothed_{};
    bool snapped_ = false;
};

}  // namespace vehicle
