#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btDynamicsWorld;
class btRigidBody;

namespace engine {

template <class T>
class FieldSet;
class PhysicsBody;

enum class ForceMode {
    Force,           // newtons, over the next step
    Acceleration,    // metres per second squared over the next step, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

// Makes its object move under the physics world: dynamic bodies fall, collide
// and write their pose to the Transform after each step; kinematic ones are
// moved by their Transform and push dynamic ones. Drag and angular drag slow
// the body by 1 / (1 + drag x 0.02 s) each step. The shape is the object's
// colliders (none: a body that collides with nothing).
class Rigidbody final : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = true;

    // Take effect at once (the first two rebuilding the body; velocity is kept).
    void setKinematic(bool kinematic);
    void setMass(float mass);
    void setDrag(float drag, float angularDrag);

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // radians per second
    void setAngularVelocity(Vec3 w);
    // Forces add up until the next physics step; impulses apply at once.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque);  // newton metres, over the next step

    // The Bullet body once the world has built it (after the next physics
    // step's start), for packages built on Bullet (the vehicle).
    btRigidBody* bulletBody() const;
    // The Bullet world that body is in (nullptr without one). Constraints a
    // package adds to it leave the world with either of their bodies (the
    // world no longer lists them then).
    btDynamicsWorld* bulletWorld() const;
    // Counts the Bullet bodies built for this object: a new value is a new
    // body, even one that Bullet's allocator put at the old one's address.
    std::uint32_t bodyGeneration() const { return generation_; }

    static void fields(FieldSet<Rigidbody>& f);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsBody;
    PhysicsBody* body_ = nullptr;  // set and cleared by the body the world made for this object
    std::uint32_t generation_ = 0;
    Vec3 velocity_{}, angularVelocity_{};  // until the body exists
    Vec3 force_{}, torque_{};              // until the next step
};

}  // namespace engine
