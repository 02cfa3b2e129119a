/*
 * Lists the controller's tunable members under the names that scene data uses, and registers the
 * component. It stands apart from the driving code and needs no Bullet headers.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/VehicleController.h"

namespace vehicle {

void VehicleController::fields(engine::FieldSet<VehicleController>& f) {
    using V = VehicleController;
    // Each entry ties a name to a public member. The name is what saved data refers to, so
    // renaming one here means changing that data too, while a new public setting needs its own
    // entry to be tunable. Inputs and running state, such as throttle_ and reversing_, are left
    // out because they are set while driving.
    f.field("engineForce", &V::engineForce)
        .field("brakeForce", &V::brakeForce)
        .field("handbrakeForce", &V::handbrakeForce)
        .field("topSpeed", &V::topSpeed)
        .field("reverseTopSpeed", &V::reverseTopSpeed)
        .field("frontWheelDrive", &V::frontWheelDrive)
        .field("runEngineAtStart", &V::runEngineAtStart)
        .field("maxSteerAngle", &V::maxSteerAngle)
        .field("highSpeedSteerAngle", &V::highSpeedSteerAngle)
        .field("highSpeed", &V::highSpeed)
        .field("steerSpeed", &V::steerSpeed)
        .field("frontAxle", &V::frontAxle)
        .field("rearAxle", &V::rearAxle)
        .field("halfTrack", &V::halfTrack)
        .field("wheelMountHeight", &V::wheelMountHeight)
        .field("wheelRadius", &V::wheelRadius)
        .field("suspensionRestLength", &V::suspensionRestLength)
        .field("suspensionStiffness", &V::suspensionStiffness)
        .field("suspensionDamping", &V::suspensionDamping)
        .field("suspensionCompression", &V::suspensionCompression)
        .field("maxSuspensionTravel", &V::maxSuspensionTravel)
        .field("tyreGrip", &V::tyreGrip)
        .field("handbrakeGrip", &V::handbrakeGrip)
        .field("rollInfluence", &V::rollInfluence)
        .field("trailer", &V::trailer)
        .field("hitchPoint", &V::hitchPoint)
        .field("trailerHitchPoint", &V::trailerHitchPoint);
}

ENGINE_REGISTER_COMPONENT(VehicleController);

}  // namespace vehicle
