/*
 * Finds the ground under a wheel for the raycast vehicle by taking the closest hit along the ray.
 * The controller sets the world and the bodies to ignore before each drive step.
 */
#include "RaycastDrive.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace vehicle {

namespace {
struct GroundRay final : btCollisionWorld::ClosestRayResultCallback {
    GroundRay(const btVector3& from, const btVector3& to, const WheelRaycaster& caster)
        : ClosestRayResultCallback(from, to), caster(caster) {}
    // Skips the vehicle's own body, its trailer, and objects without contact response, such as
    // trigger volumes. The base class's group and mask test is not called, so collision filters
    // play no part.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != caster.chassis && o != caster.trailer && o->hasContactResponse();
    }
    const WheelRaycaster& caster;
};
}  // namespace

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    if (!world) return nullptr;
    GroundRay ray(from, to, *this);
    world->rayTest(from, to, ray);
    // Null tells Bullet that the wheel is in the air; any other pointer counts as ground contact.
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
}

}  // namespace vehicle
