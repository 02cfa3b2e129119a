/*
 * Ties a game object to Bullet and carries its pose both ways around a physics step. build()
 * decides whether a body is needed; the constructor makes a solid body, a trigger object or both
 * and adds them to the world. beforeStep() pushes outside moves of the Transform into Bullet, and
 * afterStep() writes a dynamic body's pose back, so the two must surround the step.
 * syncedPosition_ and syncedRotation_ tell outside moves from the body's own, and lastGood_ is the
 * finite pose to fall back on. The destructor saves the speed and leaves the world.
 */
#include "engine/physics/PhysicsBody.h"

#include <cmath>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
using namespace physics_detail;

namespace {

// Bullet scales velocity by (1 - damping)^dt; a drag d should take off
// 1 / (1 + d x dt) each fixed step.
float dampingOf(float drag) {
    // Zero, negative and NaN drag mean no damping. Drag 1 with a step of 0.02 s gives 1 -
    // 1.02^-50, about 0.63; Bullet then keeps 0.37^0.02, about 0.98 or 1 / 1.02, of the speed each
    // step.
    if (!(drag > 0)) return 0;
    const float dt = FrameTime::kFixedDelta;
    return std::fmin(1.0f, 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt));
}

bool isConcave(const btCollisionShape& shape) {
    if (shape.isConcave()) return true;
    if (!shape.isCompound()) return false;
    // A compound does not report itself as concave, so its children decide, however deep they are
    // nested.
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (isConcave(*compound.getChildShape(i))) return true;
    return false;
}

void complain(const GameObject& object, std::string_view what) {
    Log::error(object.path() + " (Rigidbody): " + std::string(what));
}

}  // namespace

std::unique_ptr<PhysicsBody> PhysicsBody::build(GameObject& object, btDynamicsWorld& world, std::uint64_t id) {
    if (!object.activeInHierarchy()) return nullptr;
    auto* rigidbody = object.getComponent<Rigidbody>();
    bool anyCollider = false;
    for (auto* c : object.getComponents<Collider>()) anyCollider = anyCollider || c->enabled();
    if (!anyCollider && !(rigidbody && rigidbody->enabled())) return nullptr;
    std::unique_ptr<PhysicsBody> body(new PhysicsBody(object, world, id));
    // This happens only without an enabled Rigidbody, since one without solid colliders still gets
    // an empty solid shape.
    if (!body->solid_ && !body->trigger_) return nullptr;  // no collider could make a shape
    return body;
}

PhysicsBody::PhysicsBody(GameObject& object, btDynamicsWorld& world, std::uint64_t id)
    : object_(object), world_(world), id_(id) {
    Transform& t = object.transform();
    if (!isFinite(t.position()) || !isFinite(t.rotation())) {
        Log::error(object.path() + ": its Transform is not finite; the body starts at the origin");
        t.setPosition({});
        t.setRotation({});
    }
    syncedPosition_ = t.position();
    syncedRotation_ = t.rotation();
    lastGood_ = btTransform(toBullet(syncedRotation_), toBullet(syncedPosition_));

    // Shapes: the solid colliders make the rigid body, the triggers a
    // collision object of their own that follows it.
    std::vector<ColliderShape*> solids, triggers;
    bool first = true;
    for (auto* c : object.getComponents<Collider>()) {
        if (!c->enabled()) continue;
        // The first enabled collider sets the layer even if its shape is then refused.
        if (first) {
            first = false;
            layer_ = c->layer;
            if (layer_ < 0 || layer_ >= Collider::kLayerCount) {
                Log::error(object.path() + " (" + c->typeName() + "): layer " + std::to_string(layer_) +
                           " is not 0..31; it is on layer 0");
                layer_ = 0;
            }
        }
        // The lists above keep raw pointers while shapes_ takes ownership; moving the unique_ptr
        // leaves the shape where it is.
        auto shape = c->buildShape(t.lossyScale());
        if (!shape) continue;
        (c->isTrigger ? triggers : solids).push_back(shape.get());
        if (c->isTrigger && !triggerCollider_) triggerCollider_ = c;
        if (!c->isTrigger && !solidCollider_) solidCollider_ = c;
        shapes_.push_back(std::move(shape));
    }
    auto combine = [](const std::vector<ColliderShape*>& parts, std::unique_ptr<btCompoundShape>& compound) {
        // A lone shape at the origin serves directly. Any offset needs a compound, because the
        // body's own origin has to stay at the object's.
        if (parts.size() == 1 && parts[0]->offset.isZero()) return parts[0]->shape.get();
        compound = std::make_unique<btCompoundShape>();
        for (auto* p : parts) compound->addChildShape(btTransform(btQuaternion::getIdentity(), p->offset), p->shape.get());
        return static_cast<btCollisionShape*>(compound.get());
    };

    auto* rigidbody = object.getComponent<Rigidbody>();
    if (rigidbody && rigidbody->enabled()) {
        rigidbody_ = rigidbody;
        kind_ = rigidbody->isKinematic ? Kind::Kinematic : Kind::Dynamic;
    }
    btCollisionShape* solidShape = nullptr;
    if (!solids.empty()) solidShape = combine(solids, solidCompound_);
    else if (rigidbody_) solidShape = (emptyShape_ = std::make_unique<btEmptyShape>()).get();
    // Tested after combining, so one height field among several solid colliders is found too.
    if (kind_ == Kind::Dynamic && solidShape && isConcave(*solidShape)) {
        complain(object, "a height field cannot move freely; the body is kinematic");
        kind_ = Kind::Kinematic;
    }

    if (solidShape) {
        float mass = 0;
        btVector3 inertia(0, 0, 0);
        if (kind_ == Kind::Dynamic) {
            mass = rigidbody->mass;
            if (!(mass > 0) || !std::isfinite(mass)) {
                complain(object, "mass " + std::to_string(mass) + " is not positive; it weighs 1");
                mass = 1;
            }
            // A solid ball has inertia 2/5 x m x r^2, which for r = 0.5 is 0.1 x m. Left at zero,
            // Bullet would not let torque turn the body.
            if (emptyShape_) inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a ball of half a metre
            else solidShape->calculateLocalInertia(mass, inertia);
        }
        // A body with a motion state takes its start pose from there, the others from
        // m_startWorldTransform, so both are set. Bullet keeps the address of motion_, so this
        // object must not move in memory.
        motion_.setWorldTransform(lastGood_);
        btRigidBody::btRigidBodyConstructionInfo info(mass, kind_ == Kind::Kinematic ? &motion_ : nullptr, solidShape,
                                                      inertia);
        info.m_startWorldTransform = lastGood_;
        solid_ = std::make_unique<btRigidBody>(info);
        solid_->setUserPointer(this);
        // Both Bullet objects point back to this body; the index tells solid (0) from trigger (1).
        solid_->setUserIndex(0);
        if (kind_ == Kind::Kinematic) solid_->setCollisionFlags(solid_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet stops reading a sleeping kinematic body's motion state, and a sleeping dynamic
        // one would ignore new forces.
        if (kind_ != Kind::Fixed) solid_->setActivationState(DISABLE_DEACTIVATION);
        if (kind_ == Kind::Dynamic) {
            applyDrag();
            // Must be set before addRigidBody(), which otherwise gives the body the world's
            // gravity.
            if (!rigidbody->useGravity) solid_->setFlags(solid_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        }
        world.addRigidBody(solid_.get());
        if (kind_ == Kind::Dynamic) {
            if (!rigidbody->useGravity) solid_->setGravity(btVector3(0, 0, 0));
            // These hold what the previous body's destructor stored, so a rebuild keeps its speed
            // only if the old body is destroyed before the new one is built.
            solid_->setLinearVelocity(toBullet(rigidbody->velocity_));
            solid_->setAngularVelocity(toBullet(rigidbody->angularVelocity_));
        }
    }
    if (!triggers.empty()) {
        trigger_ = std::make_unique<btCollisionObject>();
        trigger_->setCollisionShape(combine(triggers, triggerCompound_));
        trigger_->setWorldTransform(lastGood_);
        trigger_->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
        trigger_->setActivationState(DISABLE_DEACTIVATION);
        trigger_->setUserPointer(this);
        trigger_->setUserIndex(1);
        world.addCollisionObject(trigger_.get());
    }
    if (rigidbody_) {
        rigidbody->body_ = this;
        ++rigidbody->generation_;
    }
}

void PhysicsBody::applyDrag() {
    const Rigidbody* rigidbody = rigidbody_.get();
    if (kind_ == Kind::Dynamic && solid_ && rigidbody)
        solid_->setDamping(dampingOf(rigidbody->drag), dampingOf(rigidbody->angularDrag));
}

PhysicsBody::~PhysicsBody() {
    if (auto* rigidbody = rigidbody_.get()) {
        // A rebuilt body goes on at the same speed.
        const bool moving = kind_ == Kind::Dynamic && solid_;
        rigidbody->velocity_ = moving ? fromBullet(solid_->getLinearVelocity()) : Vec3{};
        rigidbody->angularVelocity_ = moving ? fromBullet(solid_->getAngularVelocity()) : Vec3{};
        if (rigidbody->body_ == this) rigidbody->body_ = nullptr;
    }
    // Bullet's world holds plain pointers, so both objects must leave it before the members that
    // own them are destroyed.
    if (trigger_) world_.removeCollisionObject(trigger_.get());
    if (!solid_) return;
    // Joints that packages hung on the body (a trailer's hitch) go with it;
    // Bullet would step them on a freed body.
    for (int i = world_.getNumConstraints() - 1; i >= 0; --i) {
        // Bullet fills a removed constraint's place with the last one; going downwards, that one
        // has already been checked. The joint leaves the world but is not deleted here.
        btTypedConstraint* c = world_.getConstraint(i);
        if (&c->getRigidBodyA() == solid_.get() || &c->getRigidBodyB() == solid_.get()) world_.removeConstraint(c);
    }
    world_.removeRigidBody(solid_.get());
}

Collider* PhysicsBody::collider(bool trigger) const {
    return trigger ? triggerCollider_.get() : solidCollider_.get();
}

Rigidbody* PhysicsBody::rigidbody() const { return rigidbody_.get(); }

void PhysicsBody::beforeStep() {
    GameObject* object = object_.get();
    if (!object) return;
    Transform& t = object->transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    // An exact comparison is enough, as the synced values were read from this same Transform. An
    // untouched object is not placed again, which leaves the simulation undisturbed.
    if (p != syncedPosition_ || q != syncedRotation_) {
        if (isFinite(p) && isFinite(q)) {
            place(btTransform(toBullet(q), toBullet(p)));
        } else {
            Log::error(object->path() + ": its Transform is not finite; back to its last good pose");
            t.setPosition(fromBullet(lastGood_.getOrigin()));
            t.setRotation(fromBullet(lastGood_.getRotation()));
        }
        // Read back rather than taken from p and q, which may be the rejected pose; otherwise the
        // next step would see a move.
        syncedPosition_ = t.position();
        syncedRotation_ = t.rotation();
    }
    Rigidbody* rigidbody = rigidbody_.get();
    if (!rigidbody) return;
    if (kind_ == Kind::Dynamic) {
        solid_->applyCentralForce(toBullet(rigidbody->force_));
        solid_->applyTorque(toBullet(rigidbody->torque_));
    }
    // Cleared for kinematic bodies too, or their unused forces would pile up and act at once if
    // the body later became dynamic.
    rigidbody->force_ = rigidbody->torque_ = {};
}

void PhysicsBody::place(const btTransform& pose) {
    if (trigger_) trigger_->setWorldTransform(pose);
    if (!solid_) return;
    // A move of 0.1 m before a step of 0.02 s thus counts as 5 m/s in contacts, whereas a dynamic
    // body below jumps and keeps its speed.
    if (kind_ == Kind::Kinematic) {
        // Bullet moves it there during the step, with the velocity that takes.
        motion_.setWorldTransform(pose);
        return;
    }
    solid_->setWorldTransform(pose);
    solid_->setInterpolationWorldTransform(pose);
}

void PhysicsBody::afterStep() {
    GameObject* object = object_.get();
    if (!object) return;
    // One of the two exists, because build() discards a body that has neither.
    const btCollisionObject& main = solid_ ? static_cast<const btCollisionObject&>(*solid_) : *trigger_;
    const btTransform& pose = main.getWorldTransform();
    bool finite = isFinite(fromBullet(pose.getOrigin())) && isFinite(fromBullet(pose.getRotation()));
    // A non-finite speed counts as failure even at a finite pose, since the next step would spread
    // it into the pose.
    if (solid_)
        finite = finite && isFinite(fromBullet(solid_->getLinearVelocity())) &&
                 isFinite(fromBullet(solid_->getAngularVelocity()));
    if (finite) {
        lastGood_ = pose;
    } else {
        Log::error(object->path() + ": the physics step left it at a non-finite pose or speed; back to its last good pose");
        resetToLastGood();
    }
    // For the other kinds the Transform leads, so nothing is written back to it.
    if (kind_ != Kind::Dynamic) return;
    if (trigger_) trigger_->setWorldTransform(lastGood_);
    Transform& t = object->transform();
    t.setPosition(fromBullet(lastGood_.getOrigin()));
    t.setRotation(fromBullet(lastGood_.getRotation()));
    syncedPosition_ = t.position();
    syncedRotation_ = t.rotation();
}

void PhysicsBody::resetToLastGood() {
    auto* pairs = world_.getBroadphase()->getOverlappingPairCache();
    for (btCollisionObject* o : {static_cast<btCollisionObject*>(solid_.get()), trigger_.get()}) {
        if (!o) continue;
        o->setWorldTransform(lastGood_);
        o->setInterpolationWorldTransform(lastGood_);
        // Drops the cached pairs and their contacts, which may have been computed from the
        // non-finite pose.
        if (o->getBroadphaseHandle()) pairs->cleanProxyFromPairs(o->getBroadphaseHandle(), world_.getDispatcher());
        // The plain setter leaves an object in DISABLE_SIMULATION as it is; forcing overrides
        // that.
        if (movable()) o->forceActivationState(DISABLE_DEACTIVATION);
    }
    if (!solid_) return;
    // Without this a kinematic body would be sent back to its rejected target in the next step.
    motion_.setWorldTransform(lastGood_);
    solid_->setLinearVelocity(btVector3(0, 0, 0));
    solid_->setAngularVelocity(btVector3(0, 0, 0));
    solid_->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    solid_->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    solid_->clearForces();
}

}  // namespace engine
