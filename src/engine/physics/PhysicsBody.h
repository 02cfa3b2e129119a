#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btDefaultMotionState.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/ColliderShape.h"

class btDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;

// What the physics world made of one object: a rigid body of its solid
// colliders (dynamic, kinematic or fixed) and a collision object of its
// triggers, kept in step with the object's Transform.
class PhysicsBody {
public:
    enum class Kind { Fixed, Kinematic, Dynamic };

    // nullptr when the object has nothing to simulate (no enabled collider or
    // Rigidbody, or it is inactive).
    static std::unique_ptr<PhysicsBody> build(GameObject& object, btDynamicsWorld& world, std::uint64_t id);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    GameObject* object() const { return object_.get(); }
    std::uint64_t id() const { return id_; }
    Kind kind() const { return kind_; }
    bool movable() const { return kind_ != Kind::Fixed; }
    int layer() const { return layer_; }
    btRigidBody* solid() const { return solid_.get(); }
    btDynamicsWorld& world() const { return world_; }
    // The collider that stands for the body's solid part or its trigger part
    // in events and ray hits.
    Collider* collider(bool trigger) const;
    Rigidbody* rigidbody() const;
    // Takes its Rigidbody's drag and angular drag at once (only a dynamic
    // body has any), without building the body anew.
    void applyDrag();

    // Takes the Transform's pose where it was moved and the forces added
    // since the last step.
    void beforeStep();
    // Writes a dynamic body's pose to its Transform; a non-finite one is
    // logged and the body goes back to its last good pose.
    void afterStep();

private:
    PhysicsBody(GameObject& object, btDynamicsWorld& world, std::uint64_t id);
    void place(const btTransform& pose);
    void resetToLastGood();

    Ref<GameObject> object_;
    Ref<Rigidbody> rigidbody_;
    Ref<Collider> solidCollider_, triggerCollider_;
    btDynamicsWorld& world_;
    std::uint64_t id_;
    Kind kind_ = Kind::Fixed;
    int layer_ = 0;
    std::vector<std::unique_ptr<ColliderShape>> shapes_;
    std::unique_ptr<btCompoundShape> solidCompound_, triggerCompound_;
    std::unique_ptr<btEmptyShape> emptyShape_;
    btDefaultMotionState motion_;  // a kinematic body's pose, which Bullet reads each step
    std::unique_ptr<btRigidBody> solid_;
    std::unique_ptr<btCollisionObject> trigger_;
    Vec3 syncedPosition_{};
    Quat syncedRotation_{};
    btTransform lastGood_ = btTransform::getIdentity();
};

}  // namespace engine
