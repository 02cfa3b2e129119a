/*
 * Gives game code its entry to the physics system, checking arguments before they reach it. A
 * raycast asks every world and keeps the nearest hit; gravity and layer changes pass through to
 * PhysicsSystem, and bad values leave its state as it was.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                                           bool hitTriggers) {
    const float length = direction.length();
    // Writing !(maxDistance > 0) also turns away NaN. An infinite maxDistance passes and is cut to
    // kMaxRayDistance below.
    if (!physics_detail::isFinite(origin) || !std::isfinite(length) || length <= 0 || !(maxDistance > 0)) return std::nullopt;
    const float distance = std::fmin(maxDistance, kMaxRayDistance);
    std::optional<RaycastHit> nearest;
    for (auto& world : PhysicsSystem::current().worlds()) {
        // Dividing by the length makes the direction a unit vector, so direction (0, 0, 5) with
        // maxDistance 10 still reaches 10 metres, not 50.
        auto hit = world->raycast(origin, direction / length, distance, layerMask, hitTriggers);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

Vec3 Physics::gravity() { return PhysicsSystem::current().gravity(); }

void Physics::setGravity(Vec3 gravity) {
    if (!physics_detail::isFinite(gravity)) {
        Log::error("Physics::setGravity: gravity must be finite; kept as it was");
        return;
    }
    PhysicsSystem::current().setGravity(gravity);
}

namespace {
bool validLayers(int a, int b, std::string_view who) {
    // CollisionLayers indexes and shifts by these numbers unchecked, so they are tested here
    // first.
    auto valid = [](int l) { return l >= 0 && l < CollisionLayers::kCount; };
    if (valid(a) && valid(b)) return true;
    Log::error(std::string(who) + ": layers are 0..31, not " + std::to_string(a) + " and " + std::to_string(b));
    return false;
}
}  // namespace

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (validLayers(a, b, "Physics::ignoreLayerCollision")) PhysicsSystem::current().setLayersCollide(a, b, !ignore);
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
    // Invalid layers answer false, the same as a pair that collides.
    return validLayers(a, b, "Physics::getIgnoreLayerCollision") && !PhysicsSystem::current().layers().collide(a, b);
}

}  // namespace engine
