#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Object.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/Physics.h"

namespace engine {

class GameObject;
class PhysicsBody;
class Scene;

// The Bullet world of one scene: its bodies in the order they were made (so
// a run replays exactly), the layer filter, trigger overlaps and ray casts.
class PhysicsWorld {
public:
    PhysicsWorld(const Scene& scene, const CollisionLayers& layers, Vec3 gravity);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const Scene* scene() const { return scene_; }
    bool empty() const { return bodies_.empty(); }
    btDiscreteDynamicsWorld& dynamicsWorld() { return *world_; }

    // Builds the object's body (if it has anything to simulate).
    void add(GameObject& object);
    // The object's body, removed; nullptr if it has none here.
    std::unique_ptr<PhysicsBody> take(const GameObject& object);
    // Drops the bodies whose object is gone; returns the live objects whose
    // body belongs to another scene now.
    std::vector<GameObject*> sweep();
    PhysicsBody* bodyOf(const GameObject& object) const;

    // One step: Transforms in, simulate, poses out, then the trigger events.
    void step(float seconds);
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float distance, std::uint32_t mask,
                                      bool hitTriggers);
    void setGravity(Vec3 gravity);
    // Layer pairs may have changed: pairs are filtered anew.
    void refilter();

private:
    struct Overlap {
        Ref<Collider> first, second;
    };
    using OverlapKey = std::tuple<std::uint64_t, bool, std::uint64_t, bool>;  // body ids, trigger parts
    std::map<OverlapKey, Overlap> currentOverlaps() const;
    void deliverTriggerEvents();

    struct LayerFilter;
    const Scene* scene_;
    std::unique_ptr<LayerFilter> filter_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::uint64_t nextId_ = 1;
    std::map<OverlapKey, Overlap> overlaps_;
};

}  // namespace engine
