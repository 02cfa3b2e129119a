#pragma once
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionLayers.h"

namespace engine {

class GameObject;
class PhysicsBody;
class PhysicsWorld;
class Scene;

// The engine service behind Physics: one world per scene that has bodies,
// stepped in the fixed-step phase after the components' fixedUpdate. Bodies
// are (re)built at the start of the next step after their components change.
class PhysicsSystem final : public EngineService {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    static PhysicsSystem& current();

    // The object's body is built anew before the next step.
    void rebuild(GameObject& object);
    void onPhase() override;

    // The world of a scene, made on first use.
    PhysicsWorld& worldOf(const Scene& scene);
    const std::vector<std::unique_ptr<PhysicsWorld>>& worlds() const { return worlds_; }
    PhysicsBody* bodyOf(const GameObject& object) const;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);
    const CollisionLayers& layers() const { return layers_; }
    void setLayersCollide(int a, int b, bool collide);

private:
    void applyRebuilds();

    Vec3 gravity_{0, -9.81f, 0};
    CollisionLayers layers_;
    std::vector<std::unique_ptr<PhysicsWorld>> worlds_;
    std::vector<Ref<GameObject>> pending_;
};

}  // namespace engine
