/*
 * Drives a Rigidbody as a Bullet raycast vehicle. Inputs are stored by the setters and used in
 * fixedUpdate, which builds the wheels when needed, refreshes what the raycaster sees, applies
 * engine, brakes and steering, and then looks after the trailer hitch. lateUpdate copies the wheel
 * poses to the visible wheel objects. The wheels and the hitch are both tied to particular Bullet
 * bodies, so each step checks that those are still the current ones.
 */
#include "packages/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <btBulletDynamicsCommon.h>

#include "RaycastDrive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Rigidbody.h"

namespace vehicle {
using engine::Vec3;
using engine::physics_detail::fromBullet;
using engine::physics_detail::toBullet;

namespace {

// Metres per second to km/h: 10 m/s is 36 km/h.
constexpr float kMsToKmh = 3.6f;
// Below this a vehicle counts as standing: a brake then reverses, a throttle
// drives forward again.
constexpr float kStandstillKmh = 1.0f;
// The drive force fades over the last part of the way to top speed, so the
// speed settles there instead of hunting around it.
constexpr float kTopSpeedFade = 0.05f;
// A rolling tyre's resistance, as a share of the weight it carries.
constexpr float kRollingResistance = 0.015f;
// The strongest push one suspension gives, in multiples of the vehicle's weight.
constexpr float kMaxSuspensionWeights = 4;

// The finite check comes first because std::clamp returns NaN unchanged, and a stored NaN would
// reach the forces and the steering.
float clamped(float v, float low, float high) { return std::isfinite(v) ? std::clamp(v, low, high) : 0.0f; }

// Wheels are numbered as in kWheelNames: 0 and 1 in front, 2 and 3 at the rear.
bool isRear(int wheel) { return wheel >= 2; }

// The physics layer takes a joint out of the world when either body goes.
bool inWorld(btDynamicsWorld& world, const btTypedConstraint* c) {
    for (int i = 0; i < world.getNumConstraints(); ++i)
        if (world.getConstraint(i) == c) return true;
    return false;
}

}  // namespace

// Constructor and destructor are defined here, where RaycastDrive is a complete type; the header
// only declares it, and unique_ptr needs the full type to delete it.
VehicleController::VehicleController() = default;
VehicleController::~VehicleController() = default;

void VehicleController::startEngine() { engineRunning_ = true; }
void VehicleController::stopEngine() { engineRunning_ = false; }

void VehicleController::setThrottle(float v) { throttle_ = clamped(v, 0, 1); }
void VehicleController::setBrake(float v) { brake_ = clamped(v, 0, 1); }
void VehicleController::setSteer(float v) { steer_ = clamped(v, -1, 1); }
void VehicleController::setHandbrake(bool on) { handbrake_ = on; }

engine::Rigidbody* VehicleController::body() const { return getComponent<engine::Rigidbody>(); }

Vec3 VehicleController::forward() const { return transform().rotation().rotate({0, 0, 1}); }

// The velocity's share along the forward axis, so sliding sideways counts as no speed. Without a
// Rigidbody it is 0.
float VehicleController::speedKmh() const {
    engine::Rigidbody* rb = body();
    return rb ? engine::dot(rb->velocity(), forward()) * kMsToKmh : 0.0f;
}

int VehicleController::groundedWheels() const {
    if (!drive_) return 0;
    int n = 0;
    for (int i = 0; i < drive_->vehicle.getNumWheels(); ++i)
        n += drive_->vehicle.getWheelInfo(i).m_raycastInfo.m_isInContact ? 1 : 0;
    return n;
}

bool VehicleController::isGrounded() const { return groundedWheels() > 0; }

Vec3 VehicleController::wheelPosition(int wheel) const {
    if (!drive_ || wheel < 0 || wheel >= drive_->vehicle.getNumWheels()) return transform().position();
    return fromBullet(drive_->vehicle.getWheelInfo(wheel).m_worldTransform.getOrigin());
}

// Holding hitch_ is not enough: the joint must still be in the world, as it can be taken out while
// this object keeps it.
bool VehicleController::trailerAttached() const {
    engine::Rigidbody* rb = body();
    btDynamicsWorld* world = rb ? rb->bulletWorld() : nullptr;
    return hitch_ && world && inWorld(*world, hitch_.get());
}

void VehicleController::start() {
    if (runEngineAtStart) startEngine();
    // Adds an entry for a name that is not found too, so that index i here stays wheel i in the
    // drive.
    for (const char* name : kWheelNames) wheelObjects_.emplace_back(gameObject().findDescendant(name));
    if (!body()) engine::Log::error(gameObject().path() + " (VehicleController): needs a Rigidbody to drive");
}

void VehicleController::onDisable() { dropTrailer(); }

void VehicleController::fixedUpdate() {
    engine::Rigidbody* rb = body();
    btRigidBody* chassis = rb ? rb->bulletBody() : nullptr;
    btDynamicsWorld* world = rb ? rb->bulletWorld() : nullptr;
    // Only a dynamic body can be driven. Dropping the drive makes groundedWheels return 0 and has
    // the wheels built anew once a dynamic body is back.
    if (!chassis || !world || chassis->isStaticOrKinematicObject()) {
        drive_.reset();
        return;
    }
    // The vehicle works on the body it was built with, so a new generation means new wheels.
    if (!drive_ || wheelsBodyGeneration_ != rb->bodyGeneration()) {
        buildWheels(*chassis);
        wheelsBodyGeneration_ = rb->bodyGeneration();
    }
    // Set again every step, before any ray is cast, because the trailer can change without the
    // wheels being rebuilt.
    drive_->raycaster.world = world;
    drive_->raycaster.chassis = chassis;
    engine::Rigidbody* hauled = trailer.get();
    drive_->raycaster.trailer = hauled ? hauled->bulletBody() : nullptr;
    // A body thrown to a non-finite speed is put back by the physics step;
    // driving on it now would carry the fault into the wheels.
    if (std::isfinite(chassis->getLinearVelocity().length2()) && std::isfinite(chassis->getAngularVelocity().length2()))
        drive(engine::FrameTime::kFixedDelta);
    followTrailer(*chassis, *world);
}

void VehicleController::buildWheels(btRigidBody& chassis) {
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = suspensionStiffness;
    tuning.m_suspensionCompression = suspensionCompression;
    tuning.m_suspensionDamping = suspensionDamping;
    // Bullet takes the travel in centimetres: 0.3 m becomes 30.
    tuning.m_maxSuspensionTravelCm = maxSuspensionTravel * 100;
    tuning.m_frictionSlip = tyreGrip;
    // Mass is one over the inverse mass, which is not zero here since fixedUpdate turns static and
    // kinematic bodies away. For 1000 kg the limit is 4 * 9.81 * 1000 = 39240 N.
    tuning.m_maxSuspensionForce = kMaxSuspensionWeights * 9.81f / chassis.getInvMass();
    drive_ = std::make_unique<RaycastDrive>(chassis, tuning);
    // Axis indices for right, up and forward: x, y and z.
    drive_->vehicle.setCoordinateSystem(0, 1, 2);
    const btVector3 down(0, -1, 0), axle(-1, 0, 0);
    for (int i = 0; i < 4; ++i) {
        // Odd wheels are on the right, +x, which gives the order FL, FR, RL, RR that the wheel
        // names and isRear rely on.
        const float x = i % 2 ? halfTrack : -halfTrack;
        const float z = isRear(i) ? rearAxle : frontAxle;
        btWheelInfo& w = drive_->vehicle.addWheel(btVector3(x, wheelMountHeight, z), down, axle, suspensionRestLength,
                                                  wheelRadius, tuning, !isRear(i));
        w.m_rollInfluence = rollInfluence;
    }
}

void VehicleController::drive(float dt) {
    btRaycastVehicle& v = drive_->vehicle;
    const float speed = speedKmh();
    const bool standing = std::fabs(speed) < kStandstillKmh;
    // The automatic drive: the brake pedal reverses from a standstill, the
    // gas pedal goes forward again.
    if (standing && brake_ > 0 && throttle_ == 0) reversing_ = true;
    // With both pedals down at a standstill the throttle wins, as the line above needs it to be
    // exactly 0. Above standstill speed the direction stays as it was.
    if (standing && throttle_ > 0) reversing_ = false;
    // In reverse the pedals swap roles: the brake pushes and the throttle slows down.
    const float push = reversing_ ? brake_ : throttle_;
    const float slowDown = reversing_ ? throttle_ : brake_;

    float force = 0;
    if (engineRunning_ && push > 0) {
        const float limit = reversing_ ? reverseTopSpeed : topSpeed;
        const float along = reversing_ ? -speed : speed;
        // With a top speed of 120 the fade covers the last 6 km/h: full force up to 114, half at
        // 117, none from 120 on. The speed is negated in reverse so that the same sum works both
        // ways.
        const float fade = std::clamp((limit - along) / (limit * kTopSpeedFade), 0.0f, 1.0f);
        force = engineForce * push * fade * (reversing_ ? -1.0f : 1.0f);
    }
    const int driven = 2;
    // A quarter of the vehicle's weight in newtons, about 2450 for 1000 kg; its rolling resistance
    // is then about 37 N, applied even with no pedal down.
    const float weightPerWheel = 9.81f / drive_->vehicle.getRigidBody()->getInvMass() / 4;
    for (int i = 0; i < 4; ++i) {
        // The comparison picks the rear pair when frontWheelDrive is false and the front pair when
        // it is true.
        const bool powered = isRear(i) != frontWheelDrive;
        v.applyEngineForce(powered ? force / driven : 0, i);
        // Bullet's brake is the most impulse a wheel may take in one step.
        float brakeNewtons = brakeForce / 4 * slowDown + weightPerWheel * kRollingResistance;
        // The handbrake adds to the foot brake, half of its force on each rear wheel.
        if (handbrake_ && isRear(i)) brakeNewtons += handbrakeForce / 2;
        v.setBrake(brakeNewtons * dt, i);
        // Set every step, so the rear tyres regain tyreGrip as soon as the handbrake is let go.
        v.getWheelInfo(i).m_frictionSlip = handbrake_ && isRear(i) ? handbrakeGrip : tyreGrip;
    }

    // The lower bound of 1 prevents a division by zero. With the defaults, 50 km/h gives a share
    // of 0.5 and a limit of 35 - 29 * 0.5 = 20.5 degrees.
    const float share = std::clamp(std::fabs(speed) / std::max(highSpeed, 1.0f), 0.0f, 1.0f);
    const float limit = maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * share;
    const float target = steer_ * limit;
    // The most the angle may move in one step: with the defaults 3 * 35 = 105 degrees per second,
    // so centre to full lock takes about a third of a second.
    const float step = steerSpeed * maxSteerAngle * dt;
    steerAngle_ = std::clamp(target, steerAngle_ - step, steerAngle_ + step);
    for (int i = 0; i < 2; ++i) v.setSteeringValue(steerAngle_ * engine::kDegToRad, i);
    // Comes last: it casts the wheel rays and applies the suspension and tyre impulses from the
    // forces, brakes and angles set above.
    v.updateVehicle(dt);
}

void VehicleController::followTrailer(btRigidBody& chassis, btDynamicsWorld& world) {
    engine::Rigidbody* hauled = trailer.get();
    btRigidBody* trailerBody = hauled ? hauled->bulletBody() : nullptr;
    // A body that was rebuilt took the hitch out of the world with it.
    const bool hitched = hitch_ && inWorld(world, hitch_.get()) && &hitch_->getRigidBodyA() == &chassis &&
                         &hitch_->getRigidBodyB() == trailerBody;
    // Covers a changed or cleared trailer as well as a rebuilt body. With the old hitch gone, the
    // code below can make a new one in the same step.
    if (hitch_ && !hitched) dropTrailer();
    // A hinge needs two bodies in the same world, and only a dynamic trailer can be pulled along.
    if (hitch_ || !trailerBody || trailerBody->isStaticOrKinematicObject() || hauled->bulletWorld() != &world) return;
    const btVector3 up(0, 1, 0);
    hitch_ = std::make_unique<btHingeConstraint>(chassis, *trailerBody, toBullet(hitchPoint),
                                                 toBullet(trailerHitchPoint), up, up);
    // The flag turns off collisions between the two linked bodies, which may overlap around the
    // hitch.
    world.addConstraint(hitch_.get(), true);
}

void VehicleController::dropTrailer() {
    if (!hitch_) return;
    engine::Rigidbody* rb = body();
    btDynamicsWorld* world = rb ? rb->bulletWorld() : nullptr;
    // The world holds a plain pointer to the joint, so it has to be removed there before reset
    // deletes it.
    if (world && inWorld(*world, hitch_.get())) world->removeConstraint(hitch_.get());
    hitch_.reset();
}

void VehicleController::lateUpdate() {
    if (!drive_) return;
    // wheelObjects_ stays empty until start has run, hence the second bound.
    for (int i = 0; i < 4 && i < static_cast<int>(wheelObjects_.size()); ++i) {
        engine::GameObject* wheel = wheelObjects_[static_cast<std::size_t>(i)].get();
        if (!wheel) continue;
        btWheelInfo& info = drive_->vehicle.getWheelInfo(i);
        // Bullet forgets the ground contact when it places a wheel anew.
        const bool touching = info.m_raycastInfo.m_isInContact;
        // With false the pose comes from the body's own transform, not from its motion state's
        // interpolated one.
        drive_->vehicle.updateWheelTransform(i, false);
        // groundedWheels reads this flag, so without putting it back the vehicle would seem
        // airborne until the next physics step.
        info.m_raycastInfo.m_isInContact = touching;
        const btTransform& pose = info.m_worldTransform;
        wheel->transform().setPosition(fromBullet(pose.getOrigin()));
        wheel->transform().setRotation(fromBullet(pose.getRotation()));
    }
}

}  // namespace vehicle
