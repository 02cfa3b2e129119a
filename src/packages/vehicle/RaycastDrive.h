#pragma once
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace vehicle {

// Wheel rays that pass through the vehicle's own body (and its trailer) and
// through triggers: only solid ground carries a wheel.
class WheelRaycaster final : public btVehicleRaycaster {
public:
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    btCollisionWorld* world = nullptr;
    const btCollisionObject* chassis = nullptr;
    const btCollisionObject* trailer = nullptr;
};

// Bullet's raycast vehicle with the ray caster it uses, stepped by the
// controller in its fixedUpdate (not as a world action: the controller can
// then tell at every step whether the body it was built on still lives).
struct RaycastDrive {
    RaycastDrive(btRigidBody& chassis, const btRaycastVehicle::btVehicleTuning& tuning)
        : vehicle(tuning, &chassis, &raycaster) {}
    WheelRaycaster raycaster;
    btRaycastVehicle vehicle;
};

}  // namespace vehicle
