#pragma once
#include <string>

#include "EngineFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace testing_support {

// A headless engine that builds small physics scenes from JSON, as levels do.
class PhysicsTest : public EngineTest {
protected:
    // One object from a prefab text; components decoded through the registry.
    engine::GameObject& spawn(const std::string& json) {
        const std::string path = "test/physics" + std::to_string(++count_);
        engine::AssetStore::current().addMemoryAsset(path, "json", json);
        return *engine::instantiate(path);
    }
    // Fixed steps: frames of exactly 0.02 s of game time at time scale 1.
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine().tick(engine::FrameTime::kFixedDelta);
    }
    static float y(engine::GameObject& o) { return o.transform().position().y; }

private:
    int count_ = 0;
};

// A ground box 20 m wide whose top is at y = 0.
inline const char* kGround = R"({"name": "Ground", "transform": {"position": [0, -0.5, 0]},
  "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]})";

}  // namespace testing_support

namespace testing_support {

// Adds a force to its object's body every fixed step.
struct Thruster : engine::Component {
    engine::Vec3 force{};
    engine::ForceMode mode = engine::ForceMode::Force;
    void fixedUpdate() override { getComponent<engine::Rigidbody>()->addForce(force, mode); }
};

}  // namespace testing_support
