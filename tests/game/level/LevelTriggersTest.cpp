// Finish and fail triggers met by the player's vehicle (and by others), the
// completion scene's timing, and a level scene without its controller.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"
#include "game/level/VX_GameController.h"

using engine::LogLevel;
using game::GameManager;

namespace {

// Two objectives: Finish0 at z = 10, Finish1 at z = 30; water at x = 20. A
// body tagged "Player" or "Untagged" is put into them by hand.
constexpr const char* kTriggerScene = R"({"name": "Triggers", "children": [
  {"name": "GameController", "tag": "GameController", "components": [{"type": "VX_GameController",
    "playableCars": ["@Box"], "Fader": "@Fader",
    "Levels": [{"Objectives": [{"FinishPoint": "@Finish0", "Instruction": "a"}, {"FinishPoint": "@Finish1", "Instruction": "b"}]}]}]},
  {"name": "Fader", "active": false},
  {"name": "Finish0", "active": false, "transform": {"position": [0, 0, 10]},
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]}, {"type": "VX_Finish"}]},
  {"name": "Finish1", "active": false, "transform": {"position": [0, 0, 30]},
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]}, {"type": "VX_Finish"}]},
  {"name": "Water", "transform": {"position": [20, 0, 0]},
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]}, {"type": "VX_Fail"}]},
  {"name": "Box", "tag": "Player", "components": [{"type": "BoxCollider", "size": [1, 1, 1]},
                                                   {"type": "Rigidbody", "useGravity": false}]},
  {"name": "Stray", "transform": {"position": [-20, 0, 0]},
   "components": [{"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "Rigidbody", "useGravity": false}]},
  {"name": "Walk", "active": false, "components": [{"type": "CompleteAnimation", "customer": "@Customer",
     "startPosition": "@From", "endPosition": "@To"}]},
  {"name": "Customer", "active": false}, {"name": "From", "transform": {"position": [1, 0, 0]}},
  {"name": "To", "transform": {"position": [6, 0, 0]}}
]})";

// Builds the trigger scene anew for each test and puts bodies into the trigger boxes by hand, so
// the results do not depend on driving or gravity.
class LevelTriggersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Index 0 selects Box, the single entry of playableCars, as the player's vehicle.
        GameManager::Instance().CurrentPlayer = 0;
        engine::AssetStore::current().addMemoryAsset("Test/Triggers", "json", kTriggerScene);
        root = engine::instantiate("Test/Triggers");
        // The controller needs frames to start and to switch on Finish0, which the scene stores
        // inactive.
        frames(2);
    }
    // Finds inactive objects as well, which Walk and Customer are at first. The name must exist,
    // since the result is dereferenced at once.
    engine::GameObject& object(const char* name) const { return *root->findDescendant(name); }
    // The body jumps to the place without crossing what lies between. The three frames let physics
    // notice the overlap and the trigger behaviours react before the caller checks anything.
    void moveTo(const char* name, engine::Vec3 at) {
        object(name).transform().setPosition(at);
        frames(3);
    }
    bool kinematic(const char* name) const { return object(name).getComponent<engine::Rigidbody>()->isKinematic; }
    engine::GameObject* root = nullptr;
};

TEST_F(LevelTriggersTest, OnlyThePlayerReachesFinishPointsAndTheLastOneHoldsItThere) {
    // Stray has a collider and a rigidbody just as Box has, but not the Player tag, so only the
    // tag can explain why the count stays at 2.
    moveTo("Stray", {0, 0, 10});
    EXPECT_EQ(GameManager::Instance().Objectives, 2);
    moveTo("Box", {0, 0, 10});
    EXPECT_EQ(GameManager::Instance().Objectives, 1);
    EXPECT_FALSE(kinematic("Box"));  // drives on to the next one
    // Finish1 is stored inactive; reaching Finish0 is what switches it on.
    EXPECT_TRUE(object("Finish1").activeSelf());
    moveTo("Box", {0, 0, 30});
    EXPECT_EQ(GameManager::Instance().Objectives, 0);
    // Forces and gravity do not move a kinematic body, which is how the vehicle is held at the
    // last finish point.
    EXPECT_TRUE(kinematic("Box"));
}

TEST_F(LevelTriggersTest, ThePlayerInTheWaterLosesTheLevelAndOthersDoNot) {
    moveTo("Stray", {20, 0, 0});
    // GameStatus tests false until the level is decided, so this rules out a win as well as a
    // loss.
    EXPECT_FALSE(GameManager::Instance().GameStatus);
    moveTo("Box", {20, 0, 0});
    EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
}

// The checks fall at 0.85, 0.95, 4.35 and 4.55 s after activation. The customer must therefore
// appear between the first two, and the objective must complete between the last two. Changing one
// run length shifts every check after it.
TEST_F(LevelTriggersTest, TheCompletionSceneWalksTheCustomerThenCompletesTheObjective) {
    object("Walk").setActive(true);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Objective Enabled"));
    EXPECT_TRUE(object("Fader").activeSelf());
    run(0.85);
    EXPECT_FALSE(object("Customer").activeSelf());
    run(0.1);
    EXPECT_TRUE(log.contains(LogLevel::Info, "In Animation"));
    EXPECT_TRUE(object("Customer").activeSelf());
    EXPECT_TRUE(object("Fader").activeSelf());  // for 1.5 s
    // The fader's 1.5 s are long over at 4.35 s, yet the objective must still be open.
    run(3.4);
    EXPECT_FALSE(object("Fader").activeSelf());
    EXPECT_EQ(GameManager::Instance().Objectives, 2);
    run(0.2);
    EXPECT_TRUE(log.contains(LogLevel::Info, "In Task Complete"));
    EXPECT_EQ(GameManager::Instance().Objectives, 1);
    EXPECT_GT(object("Customer").transform().position().x, 1);
    EXPECT_LT(object("Customer").transform().position().x, 6);  // 5 s walk, 3.5 s in
}

// Starts from the bare engine, because these tests bring their own incomplete scenes.
class LevelSceneWithoutControllerTest : public testing_support::EngineTest {};

TEST_F(LevelSceneWithoutControllerTest, TheDrivingInputLogsAndGoesBackToTheMenu) {
    engine::AssetStore::current().addMemoryAsset("Test/NoController", "json",
                                                 R"({"name": "Level", "components": [{"type": "GameScene"}]})");
    engine::instantiate("Test/NoController");
    frames(1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "no object tagged \"GameController\""));
    // Only the request for another scene is checked, so the menu itself need not be built here.
    EXPECT_TRUE(engine().scenes().hasPendingLoad());
}

TEST_F(LevelSceneWithoutControllerTest, AControllerWithoutLevelsGoesBackToTheMenuAndItsOperationsDoNothing) {
    engine::AssetStore::current().addMemoryAsset("Test/NoLevels", "json",
        R"({"name": "GameController", "tag": "GameController", "components": [{"type": "VX_GameController"}]})");
    engine::instantiate("Test/NoLevels");
    frames(1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "defines no levels"));
    EXPECT_TRUE(engine().scenes().hasPendingLoad());
    // The load is still pending, so the controller is alive and its operations can be called in
    // this gap.
    game::VX_GameController& controller = *game::VX_GameController::instance;
    // With no levels there is nothing to revive, reward or complete. These calls have to return
    // quietly, and currentLevel must still be 0 afterwards.
    controller.reviveMe();
    controller.GiveRewards();
    GameManager::Instance().TaskComplete();
    EXPECT_EQ(controller.currentLevel, 0);
}

}  // namespace
