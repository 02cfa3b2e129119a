/*
 * Forwards the component's settings, velocities and forces to the Bullet body, or keeps them while
 * there is none. Changes of mass or kind ask PhysicsSystem for a new body, which comes with the
 * next step, while drag and velocity act on the present one. Forces and torques are only summed
 * here until the body collects them before a step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
using namespace physics_detail;

namespace {
void rebuildBody(GameObject& object) {
    // Without an engine there is no physics service to ask, and current() could not be called.
    if (Engine::exists()) PhysicsSystem::current().rebuild(object);
}
}  // namespace

void Rigidbody::onEnable() { rebuildBody(gameObject()); }
void Rigidbody::onDisable() { rebuildBody(gameObject()); }

void Rigidbody::setKinematic(bool kinematic) {
    // Setting the same value again must not cost a rebuild, which would start the contacts afresh.
    if (isKinematic == kinematic) return;
    isKinematic = kinematic;
    rebuildBody(gameObject());
}

void Rigidbody::setMass(float m) {
    mass = m;
    rebuildBody(gameObject());
}

// In place: a body built anew would start its contacts (and a vehicle its
// wheels) afresh, a jolt at every press of the handbrake.
void Rigidbody::setDrag(float linear, float angular) {
    drag = linear;
    angularDrag = angular;
    if (body_) body_->applyDrag();
}

btRigidBody* Rigidbody::bulletBody() const { return body_ ? body_->solid() : nullptr; }

btDynamicsWorld* Rigidbody::bulletWorld() const { return body_ && body_->solid() ? &body_->world() : nullptr; }

Vec3 Rigidbody::velocity() const {
    return body_ && body_->solid() ? fromBullet(body_->solid()->getLinearVelocity()) : velocity_;
}

Vec3 Rigidbody::angularVelocity() const {
    return body_ && body_->solid() ? fromBullet(body_->solid()->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
    // A kinematic body ignores the call, since its Transform moves it; velocity_ is written only
    // while no body exists.
    if (body_ && body_->kind() == PhysicsBody::Kind::Dynamic) body_->solid()->setLinearVelocity(toBullet(v));
    else if (!body_) velocity_ = v;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    if (body_ && body_->kind() == PhysicsBody::Kind::Dynamic) body_->solid()->setAngularVelocity(toBullet(w));
    else if (!body_) angularVelocity_ = w;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Both per-mass modes are turned into a force or impulse: with mass 1000, an acceleration of 2
    // becomes 2000 newtons.
    const Vec3 f = perMass ? force * mass : force;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        force_ += f;
        return;
    }
    // Without a body the impulse goes into the stored velocity; the mass test keeps the division
    // from a zero mass.
    if (body_ && body_->kind() == PhysicsBody::Kind::Dynamic) body_->solid()->applyCentralImpulse(toBullet(f));
    else if (!body_ && !isKinematic && mass > 0) velocity_ += f / mass;
}

void Rigidbody::addTorque(Vec3 torque) { torque_ += torque; }

}  // namespace engine
