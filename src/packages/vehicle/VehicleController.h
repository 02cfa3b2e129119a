#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class btRigidBody;
class btDynamicsWorld;
class btTypedConstraint;

namespace engine {
class Rigidbody;
}  // namespace engine

namespace vehicle {

struct RaycastDrive;

// A four-wheeled vehicle on its object's Rigidbody: Bullet's raycast vehicle
// with an automatic drive (brake at a standstill to reverse), steering that
// narrows with speed, a handbrake that locks and loosens the rear wheels,
// and wheel objects that follow the wheels. The object's local axes: +z
// forward, +y up, +x to the right. Everything tuned per vehicle comes from
// scene data: the drive, brakes, speeds and steering are read every step,
// the wheels, suspension and grip when the wheels are built (on the first
// step with a body, and again for a rebuilt body). The inputs are plain
// setters that the driving controls call every frame (they hold until
// changed).
class VehicleController : public engine::Component {
public:
    // Drive and speed.
    float engineForce = 6000;       // newtons at the driven wheels, all together
    float brakeForce = 4000;        // newtons of braking, all wheels together
    float handbrakeForce = 3000;    // newtons on the rear wheels
    float topSpeed = 120;           // km/h forward
    float reverseTopSpeed = 25;     // km/h backward
    bool frontWheelDrive = false;   // rear-wheel drive unless set
    bool runEngineAtStart = false;  // or wait for startEngine()

    // Steering: the wheel angle at a standstill narrows to highSpeedSteerAngle
    // at highSpeed and above, and follows the input at steerSpeed (full locks
    // per second).
    float maxSteerAngle = 35;        // degrees
    float highSpeedSteerAngle = 6;   // degrees
    float highSpeed = 100;           // km/h
    float steerSpeed = 3;

    // Wheels, in the object's local space: axle positions along z, half the
    // track along x, and the height where the suspension is mounted.
    float frontAxle = 1.3f;
    float rearAxle = -1.3f;
    float halfTrack = 0.8f;
    float wheelMountHeight = 0;
    float wheelRadius = 0.4f;

    // Suspension and tyres.
    float suspensionRestLength = 0.35f;  // metres
    float suspensionStiffness = 30;      // per unit of mass
    float suspensionDamping = 4.4f;      // rebound
    float suspensionCompression = 2.3f;
    float maxSuspensionTravel = 0.3f;    // metres
    float tyreGrip = 1.6f;               // friction slip
    float handbrakeGrip = 0.6f;          // rear tyres' grip while the handbrake holds
    float rollInfluence = 0.1f;          // 0: no body roll in corners, 1: full

    // An optional trailer on a hinge about the vertical axis: the hitch
    // points on this body and on the trailer's, each in its own local space.
    engine::Ref<engine::Rigidbody> trailer;
    engine::Vec3 hitchPoint{0, 0, -2.2f};
    engine::Vec3 trailerHitchPoint{0, 0, 2.5f};

    VehicleController();
    ~VehicleController() override;

    void startEngine();
    void stopEngine();
    bool engineRunning() const { return engineRunning_; }

    void setThrottle(float throttle);  // 0..1
    void setBrake(float brake);        // 0..1; at a standstill, reverses
    void setSteer(float steer);        // -1 (full left) .. 1 (full right)
    void setHandbrake(bool on);
    float throttle() const { return throttle_; }
    float brake() const { return brake_; }
    float steer() const { return steer_; }
    bool handbrake() const { return handbrake_; }

    // Signed along the vehicle's forward axis: negative while reversing.
    float speedKmh() const;
    bool reversing() const { return reversing_; }
    // Any wheel touches the ground.
    bool isGrounded() const;
    int groundedWheels() const;
    // Current front wheel angle, degrees (+ to the right).
    float steerAngle() const { return steerAngle_; }
    engine::Vec3 forward() const;
    // The wheel's centre in world space (0 FL, 1 FR, 2 RL, 3 RR).
    engine::Vec3 wheelPosition(int wheel) const;
    bool trailerAttached() const;

    // Names of the child objects that show the wheels; each one, if present,
    // is placed and turned like its wheel after every frame.
    static constexpr const char* kWheelNames[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

    static void fields(engine::FieldSet<VehicleController>& f);

protected:
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    engine::Rigidbody* body() const;
    void buildWheels(btRigidBody& chassis);
    void drive(float dt);
    void followTrailer(btRigidBody& chassis, btDynamicsWorld& world);
    void dropTrailer();

    bool engineRunning_ = false;
    float throttle_ = 0, brake_ = 0, steer_ = 0;
    bool handbrake_ = false;
    bool reversing_ = false;
    float steerAngle_ = 0;
    std::unique_ptr<RaycastDrive> drive_;
    std::uint32_t wheelsBodyGeneration_ = 0;  // the Rigidbody's body the wheels were built on
    std::unique_ptr<btTypedConstraint> hitch_;
    std::vector<engine::Ref<engine::GameObject>> wheelObjects_;
};

}  // namespace vehicle
