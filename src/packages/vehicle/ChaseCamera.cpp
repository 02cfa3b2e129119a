/*
 * Each late update works out a place behind the target, eases a stored position toward it, then
 * shortens the line from the target to that position if a wall is in the way. The shortened place
 * goes to the transform but not back into smoothed_, so a wall does not disturb the easing. The
 * aim is taken last, from the final place.
 */
#include "packages/vehicle/ChaseCamera.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mat4.h"
#include "packages/vehicle/VehicleController.h"

namespace vehicle {
using engine::Vec3;

namespace {
// A ray that meets the target itself goes on from just past the hit.
constexpr int kMaxSeeThrough = 6;
// Starts the next ray beyond the surface just hit, so it does not meet the same point again.
constexpr float kStepPast = 0.02f;
constexpr float kNearest = 0.2f;  // metres from the pivot, however close the wall
}  // namespace

bool ChaseCamera::partOfTarget(const engine::GameObject& hit) const {
    const engine::GameObject& followed = target->gameObject();
    // Climbs the parents, so a hit on any child of the target counts as the target.
    for (const engine::Transform* t = &hit.transform(); t; t = t->parent())
        if (&t->gameObject() == &followed) return true;
    const auto* vehicle = followed.getComponent<VehicleController>();
    const engine::Rigidbody* hauled = vehicle ? vehicle->trailer.get() : nullptr;
    return hauled && &hauled->gameObject() == &hit;
}

Vec3 ChaseCamera::clearOfWalls(Vec3 pivot, Vec3 wanted) const {
    const Vec3 toward = wanted - pivot;
    const float length = toward.length();
    // Also keeps a zero length from reaching the division below.
    if (!(length > kNearest)) return wanted;
    const Vec3 dir = toward / length;
    float travelled = 0;
    for (int i = 0; i < kMaxSeeThrough; ++i) {
        auto hit = engine::Physics::raycast(pivot + dir * travelled, dir, length - travelled);
        if (!hit) return wanted;
        travelled += hit->distance;
        // travelled is counted from the pivot over all rays: a wall at 4 m with a 0.3 margin gives
        // 3.7 m, and one at 0.4 m gives the 0.2 minimum.
        if (!partOfTarget(hit->gameObject())) return pivot + dir * std::fmax(kNearest, travelled - wallMargin);
        travelled += kStepPast;
        if (travelled >= length) return wanted;
    }
    return wanted;
}

void ChaseCamera::lateUpdate() {
    engine::Transform* followed = target.get();
    if (!followed) return;
    const Vec3 at = followed->position();
    // Holds the target's +z axis laid flat, so pitch and roll do not swing the camera; subtracting
    // it below places the camera on the -z side.
    Vec3 back = followed->rotation().rotate({0, 0, 1});
    back.y = 0;
    // A target pointing straight up or down has no flat heading, so world +z stands in.
    back = back.length() > 1e-4f ? back / back.length() : Vec3{0, 0, 1};
    const Vec3 wanted = at - back * distance + Vec3{0, height, 0};
    const float dt = engine::Time::deltaTime();
    // The exponential makes easing independent of frame rate: at rate 5, one 0.02 s step covers
    // about 9.5% of the gap, the same as two of 0.01 s.
    const float blend = !snapped_ || !(followRate > 0) ? 1.0f : 1 - std::exp(-followRate * dt);
    smoothed_ = smoothed_ + (wanted - smoothed_) * blend;
    snapped_ = true;

    const Vec3 pivot = at + Vec3{0, lookHeight, 0};
    const Vec3 place = clearOfWalls(pivot, smoothed_);
    transform().setPosition(place);
    const auto* body = followed->gameObject().getComponent<engine::Rigidbody>();
    const Vec3 aim = pivot + (body ? body->velocity() * lookAhead : Vec3{});
    // With the aim on top of the camera there is no direction to look in, so the old rotation
    // stays.
    if ((aim - place).length() > 1e-4f) transform().setRotation(engine::lookRotation(aim - place));
}

void ChaseCamera::fields(engine::FieldSet<ChaseCamera>& f) {
    f.field("target", &ChaseCamera::target)
        .field("distance", &ChaseCamera::distance)
        .field("height", &ChaseCamera::height)
        .field("lookHeight", &ChaseCamera::lookHeight)
        .field("followRate", &ChaseCamera::followRate)
        .field("lookAhead", &ChaseCamera::lookAhead)
        .field("wallMargin", &ChaseCamera::wallMargin);
}

ENGINE_REGISTER_COMPONENT(ChaseCamera);

}  // namespace vehicle
