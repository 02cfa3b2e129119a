// The small movers of the level scenes: the runner and the walking figure.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "game/level/PlayerControl.h"
#include "game/level/Runner.h"

namespace {

class SceneBehavioursTest : public testing_support::EngineTest {
protected:
    engine::GameObject& spawn(const char* json) {
        engine::AssetStore::current().addMemoryAsset("Test/Mover", "json", json);
        return *engine::instantiate("Test/Mover");
    }
};

TEST_F(SceneBehavioursTest, TheRunnerSpeedsUpToOneUnitAFrameAndNoFurther) {
    engine::GameObject& runner = spawn(R"({"name": "Jogger", "transform": {"rotation": [0, 90, 0]},
                                            "components": [{"type": "Runner"}]})");
    run(1.5);  // 0.01 + 1 per second: past 1 within the second
    auto& r = *runner.getComponent<game::Runner>();
    EXPECT_GE(r.speed, 1);
    EXPECT_LT(r.speed, 1.03f);
    const float x = runner.transform().position().x;
    frames(1);
    EXPECT_NEAR(runner.transform().position().x - x, r.speed, 1e-3);  // along +x, its forward
}

TEST_F(SceneBehavioursTest, TheWalkerFollowsTheGroundAheadAndWalksAtItsOwnSpeed) {
    spawn(R"({"name": "Ground", "transform": {"position": [0, 1, 0]},
              "components": [{"type": "BoxCollider", "size": [100, 2, 100]}]})");
    frames(2);  // the ground's body is built
    engine::AssetStore::current().addMemoryAsset("Test/Walker", "json",
        R"({"name": "Walker", "transform": {"position": [0, 5, 0]}, "components": [{"type": "PlayerControl", "speed": 4}]})");
    engine::GameObject& walker = *engine::instantiate("Test/Walker");
    frames(2);
    EXPECT_NEAR(walker.transform().position().y, 2, 1e-3);  // on the ground's top
    // A step up ahead is climbed, not fallen through.
    spawn(R"({"name": "Step", "transform": {"position": [0, 2.25, 6]}, "components": [{"type": "BoxCollider", "size": [10, 0.5, 4]}]})");
    frames(2);
    auto& w = *walker.getComponent<game::PlayerControl>();
    EXPECT_EQ(w.walk, 4);
    engine::InputSystem::current().queueKey(engine::Key::W, true);
    run(1);
    EXPECT_NEAR(walker.transform().position().z, 4, 0.2);
    EXPECT_EQ(w.speed, 4);
    EXPECT_NEAR(walker.transform().position().y, 2.5, 1e-3);  // the step's top, 2 units ahead
}

}  // namespace
