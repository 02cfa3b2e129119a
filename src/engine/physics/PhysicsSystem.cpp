/*
 * Keeps the physics worlds and advances each by the fixed delta once per fixed-step phase. A
 * component change only queues its object; the queue is worked off before the worlds step, so no
 * body is replaced by it in the middle of a step. Gravity and the layer table live here: a new
 * world gets both, and later changes are passed on to the existing worlds.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsSystem::PhysicsSystem() : EngineService(FramePhase::FixedStep) {}
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::current() { return Engine::current().service<PhysicsSystem>(); }

void PhysicsSystem::rebuild(GameObject& object) {
    // An object disabled and enabled again between two steps is queued once, at its first place.
    for (auto& p : pending_)
        if (p == &object) return;
    pending_.emplace_back(object);
}

void PhysicsSystem::onPhase() {
    applyRebuilds();
    for (auto& w : worlds_) w->step(FrameTime::kFixedDelta);
}

void PhysicsSystem::applyRebuilds() {
    for (auto& w : worlds_)
        for (GameObject* moved : w->sweep()) rebuild(*moved);
    // In the order they were asked for, so a replay builds the same world.
    auto pending = std::move(pending_);
    // Requests made while the loop runs land in the emptied list and wait for the next step.
    pending_.clear();
    for (auto& ref : pending) {
        GameObject* object = ref.get();
        if (!object) continue;
        // Asks every world, since the object may have changed scene. The returned body is
        // destroyed here, before its successor is built.
        for (auto& w : worlds_) w->take(*object);
        if (object->scene()) worldOf(*object->scene()).add(*object);
    }
    std::erase_if(worlds_, [](auto& w) { return w->empty(); });
}

PhysicsWorld& PhysicsSystem::worldOf(const Scene& scene) {
    for (auto& w : worlds_)
        if (w->scene() == &scene) return *w;
    // The world's filter keeps a reference to layers_, which therefore has to outlive worlds_.
    return *worlds_.emplace_back(std::make_unique<PhysicsWorld>(scene, layers_, gravity_));
}

PhysicsBody* PhysicsSystem::bodyOf(const GameObject& object) const {
    for (auto& w : worlds_)
        if (auto* b = w->bodyOf(object)) return b;
    return nullptr;
}

void PhysicsSystem::setGravity(Vec3 gravity) {
    gravity_ = gravity;
    for (auto& w : worlds_) w->setGravity(gravity);
}

void PhysicsSystem::setLayersCollide(int a, int b, bool collide) {
    layers_.setCollide(a, b, collide);
    for (auto& w : worlds_) w->refilter();
}

}  // namespace engine
