// A scene whose asset arrives after the start (on the web: in the data fetched
// after the first frame) is loaded once it is there, however late; the scene
// before it goes on meanwhile.
#include "EngineFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"

using namespace engine;

namespace {

constexpr const char* kLateScene = R"({"objects": [{"name": "LateRoot"}]})";

class LateSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine().scenes().setBuildList({"Here", "Late"});
        AssetStore::current().addMemoryAsset("scenes/Here", "json", R"({"objects": [{"name": "HereRoot"}]})");
        AssetStore::current().expectLater("scenes/Late");
        SceneManager::loadScene("Here");
        frames(1);
    }
};

TEST_F(LateSceneTest, AHopWaitsForItsSceneAndHappensTheFrameItArrives) {
    SceneManager::loadScene("Late");
    frames(30);
    EXPECT_EQ(SceneManager::activeScene().name(), "Here");
    EXPECT_NE(GameObject::find("HereRoot"), nullptr);
    EXPECT_FALSE(log.contains(LogLevel::Error, "scenes/Late"));

    AssetStore::current().addMemoryAsset("scenes/Late", "json", kLateScene);
    frames(1);
    EXPECT_EQ(SceneManager::activeScene().name(), "Late");
    EXPECT_NE(GameObject::find("LateRoot"), nullptr);
    EXPECT_EQ(GameObject::find("HereRoot"), nullptr);
}

TEST_F(LateSceneTest, ABackgroundHopReportsDoneOnlyOnceTheSceneIsBuilt) {
    auto op = SceneManager::loadSceneAsync("Late");
    ASSERT_NE(op, nullptr);
    frames(SceneSystem::kAsyncFrames * 3);
    EXPECT_FALSE(op->isDone());
    AssetStore::current().addMemoryAsset("scenes/Late", "json", kLateScene);
    frames(SceneSystem::kAsyncFrames);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::find("LateRoot"), nullptr);
}

// A scene made by code from the asset of its name (as the panel preview is)
// waits for that asset as well.
TEST_F(LateSceneTest, ASceneMadeByCodeWaitsForTheAssetOfItsName) {
    engine().scenes().registerScene("Late", [](Scene&) {
        if (Resources::exists("scenes/Late")) GameObject::create("BuiltFromTheAsset");
    });
    SceneManager::loadScene("Late");
    frames(5);
    EXPECT_EQ(SceneManager::activeScene().name(), "Here");
    AssetStore::current().addMemoryAsset("scenes/Late", "json", kLateScene);
    frames(1);
    EXPECT_NE(GameObject::find("BuiltFromTheAsset"), nullptr);
}

}  // namespace
