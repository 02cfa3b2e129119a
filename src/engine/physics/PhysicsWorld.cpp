/*
 * Runs one Bullet world and turns its contacts into trigger events and ray hits. Each Bullet
 * object points back to its PhysicsBody and carries an index that tells the trigger part from the
 * solid part; the filter, the overlap scan and the ray cast all rest on that link. A step reads
 * the Transforms, simulates, writes the poses back and then compares the touching trigger pairs
 * with those of the step before. Body ids grow and are not reused, which keeps the order of bodies
 * and events repeatable.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/TriggerListener.h"

namespace engine {
using namespace physics_detail;

namespace {

PhysicsBody* bodyOfObject(const btCollisionObject* o) { return static_cast<PhysicsBody*>(o->getUserPointer()); }
// Bullet's default user index is -1, so an object counts as solid unless it was marked with 1.
bool isTriggerPart(const btCollisionObject* o) { return o->getUserIndex() == 1; }

// Tells the listeners on `receiver`'s object that `other` came in or went.
void tell(Collider* receiver, Collider* other, bool enter) {
    // A collider that was destroyed after the overlap was recorded comes out of its Ref as null,
    // and this half of the event is dropped.
    if (!receiver || !other) return;
    GameObject& object = receiver->gameObject();
    // By index: a listener may add components.
    const std::size_t n = object.components().size();
    // The count taken beforehand keeps components added by a listener out of this event; the
    // second test stops the loop if a listener shortened the list.
    for (std::size_t i = 0; i < n && i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        // TriggerListener is no Component but a second base beside it, so only a dynamic_cast gets
        // from one to the other.
        auto* listener = dynamic_cast<TriggerListener*>(c);
        if (!listener || !c->isActiveAndEnabled()) continue;
        if (enter) runGuarded(c, "onTriggerEnter", [&] { listener->onTriggerEnter(*other); });
        else runGuarded(c, "onTriggerExit", [&] { listener->onTriggerExit(*other); });
    }
}

}  // namespace

// Which pairs of collision objects Bullet looks at: layers that meet, and
// at least something that moves (a trigger and a moving body, or a dynamic
// body and anything solid).
struct PhysicsWorld::LayerFilter final : btOverlapFilterCallback {
    explicit LayerFilter(const CollisionLayers& layers) : layers(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const PhysicsBody* ba = bodyOfObject(a);
        const PhysicsBody* bb = bodyOfObject(b);
        // A body's own solid and trigger parts overlap all the time, so a pair within one body is
        // refused.
        if (!ba || !bb || ba == bb || !layers.collide(ba->layer(), bb->layer())) return false;
        // A fixed trigger meets a kinematic body but not another fixed one, as nothing could
        // change between those two.
        if (isTriggerPart(a) || isTriggerPart(b)) return ba->movable() || bb->movable();
        // Two solid parts need a dynamic one among them: kinematic against fixed, or against
        // kinematic, is not looked at.
        return ba->kind() == PhysicsBody::Kind::Dynamic || bb->kind() == PhysicsBody::Kind::Dynamic;
    }
    const CollisionLayers& layers;
};

PhysicsWorld::PhysicsWorld(const Scene& scene, const CollisionLayers& layers, Vec3 gravity)
    : scene_(&scene),
      filter_(std::make_unique<LayerFilter>(layers)),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    // The pair cache keeps a bare pointer. filter_ is declared before the broadphase and the
    // world, so it is destroyed after them.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(toBullet(gravity));
}

// Each body holds a reference to the Bullet world, so the bodies have to go while it still stands.
PhysicsWorld::~PhysicsWorld() { bodies_.clear(); }

void PhysicsWorld::add(GameObject& object) {
    // An id is used up even if nothing is built. A rebuilt body gets a new one, so a lasting
    // overlap is told as an exit of the old body and an enter of the new.
    if (auto body = PhysicsBody::build(object, *world_, nextId_++)) bodies_.push_back(std::move(body));
}

std::unique_ptr<PhysicsBody> PhysicsWorld::take(const GameObject& object) {
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& b) { return b->object() == &object; });
    if (it == bodies_.end()) return nullptr;
    auto body = std::move(*it);
    // Erasing in place, rather than swapping with the last, keeps the remaining bodies in the
    // order they were made.
    bodies_.erase(it);
    return body;
}

PhysicsBody* PhysicsWorld::bodyOf(const GameObject& object) const {
    for (auto& b : bodies_)
        if (b->object() == &object) return b.get();
    return nullptr;
}

std::vector<GameObject*> PhysicsWorld::sweep() {
    // This has to come first: the loop below follows object() without a test.
    std::erase_if(bodies_, [](auto& b) { return !b->object(); });
    std::vector<GameObject*> moved;
    for (auto& b : bodies_)
        if (b->object()->scene() != scene_) moved.push_back(b->object());
    return moved;
}

void PhysicsWorld::step(float seconds) {
    for (auto& b : bodies_) b->beforeStep();
    // Trigger overlaps are judged by this step's contacts alone: a kept point
    // can outlive the overlap (its normal flips as a body passes through).
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        if (isTriggerPart(m->getBody0()) || isTriggerPart(m->getBody1())) m->clearManifold();
    }
    // No sub-steps and no interpolation: exactly one step of the given length.
    world_->stepSimulation(seconds, 0);
    // Poses are written before the events go out, so listeners see Transforms as they are after
    // the step.
    for (auto& b : bodies_) b->afterStep();
    deliverTriggerEvents();
}

std::map<PhysicsWorld::OverlapKey, PhysicsWorld::Overlap> PhysicsWorld::currentOverlaps() const {
    std::map<OverlapKey, Overlap> out;
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        if (!isTriggerPart(a) && !isTriggerPart(b)) continue;
        bool touching = false;
        // Bullet also keeps points for shapes that are merely close. Only a negative distance is
        // penetration: -0.01 counts, 0 and 0.01 do not.
        for (int j = 0; j < m->getNumContacts() && !touching; ++j) touching = m->getContactPoint(j).getDistance() < 0;
        if (!touching) continue;
        const PhysicsBody* ba = bodyOfObject(a);
        const PhysicsBody* bb = bodyOfObject(b);
        std::pair first{ba->id(), isTriggerPart(a)}, second{bb->id(), isTriggerPart(b)};
        Collider* ca = ba->collider(first.second);
        Collider* cb = bb->collider(second.second);
        // Bullet may name the two bodies in either order, so the smaller (id, trigger) pair goes
        // first. Body 7's solid part and body 4's trigger always give the key (4, true, 7, false),
        // and the colliders are swapped along with it.
        if (second < first) {
            std::swap(first, second);
            std::swap(ca, cb);
        }
        out.emplace(OverlapKey{first.first, first.second, second.first, second.second}, Overlap{ca, cb});
    }
    return out;
}

void PhysicsWorld::deliverTriggerEvents() {
    auto now = currentOverlaps();
    struct Event {
        Overlap pair;
        bool enter;
    };
    std::vector<Event> events;
    // Exits are collected before enters, and each group follows the key order of the map, so the
    // same run tells them in the same order.
    for (auto& [key, pair] : overlaps_)
        if (!now.contains(key)) events.push_back({pair, false});
    for (auto& [key, pair] : now)
        if (!overlaps_.contains(key)) events.push_back({pair, true});
    // Stored before any listener runs. The events hold their own Refs, so they don't depend on
    // either map any more.
    overlaps_ = std::move(now);
    // Listeners may add, move or destroy bodies: that shows from the next step on.
    for (auto& e : events) {
        tell(e.pair.first.get(), e.pair.second.get(), e.enter);
        tell(e.pair.second.get(), e.pair.first.get(), e.enter);
    }
}

namespace {
struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask, bool hitTriggers)
        : ClosestRayResultCallback(from, to), mask(mask), hitTriggers(hitTriggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const PhysicsBody* body = bodyOfObject(o);
        // The mask has one bit per layer: for layer 3 and mask 8, 8 >> 3 is 1 and the body can be
        // hit. This replaces Bullet's own group test.
        if (!body || (isTriggerPart(o) && !hitTriggers) || !((mask >> body->layer()) & 1u)) return false;
        // Passing over bodies whose object or collider is gone lets the ray reach what lies behind
        // them, and gives every hit a collider.
        return body->object() && body->collider(isTriggerPart(o));
    }
    std::uint32_t mask;
    bool hitTriggers;
};
}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float distance, std::uint32_t mask,
                                                bool hitTriggers) {
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + direction * distance);
    RayCallback ray(from, to, mask, hitTriggers);
    // Bullet's default cast against convex shapes is off by up to a centimetre.
    ray.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world_->rayTest(from, to, ray);
    if (!ray.hasHit()) return std::nullopt;
    const PhysicsBody* body = bodyOfObject(ray.m_collisionObject);
    RaycastHit hit;
    hit.collider = body->collider(isTriggerPart(ray.m_collisionObject));
    hit.rigidbody = body->rigidbody();
    hit.point = fromBullet(ray.m_hitPointWorld);
    hit.normal = fromBullet(ray.m_hitNormalWorld.normalized());
    // The fraction runs from 0 at the origin to 1 at the far end: 0.2 of a 50 metre ray gives 10.
    // This is a true length only if direction has length one.
    hit.distance = ray.m_closestHitFraction * distance;
    return hit;
}

void PhysicsWorld::setGravity(Vec3 gravity) { world_->setGravity(toBullet(gravity)); }

void PhysicsWorld::refilter() {
    auto& objects = world_->getCollisionObjectArray();
    // Cached pairs are not put to the filter again by themselves. Refreshing removes each object's
    // proxy and makes a new one, so its pairs are found and filtered afresh.
    for (int i = 0; i < objects.size(); ++i) world_->refreshBroadphaseProxy(objects[i]);
}

}  // namespace engine
