/*
 * Checks how scenes are requested, built and replaced. loadScene refuses an unknown scene at once,
 * but a valid request takes effect in the next frame, which removes the old scene's objects, runs
 * the new scene's builder, fires sceneLoaded and then starts the new components. Background loads
 * spread over several frames and can be held back. Scenes are built by a function given to
 * registerScene or by a SceneSource, and the function wins where both know the name.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "Recorder.h"
#include "engine/core/GameObject.h"

using namespace engine;
using testing::ElementsAre;
using testing_support::Recorder;

namespace {

class SceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Recorder::journal().clear();
        // Build indices below are these scenes', not the game's shipped list.
        engine().scenes().setBuildList({});
        // The inner function runs later, when the scene loads, so it copies the two pointers; the
        // string literals they point to outlive it.
        auto withRecorder = [](const char* object, const char* label) {
            return [=](Scene&) { GameObject::create(object).addComponent<Recorder>(label); };
        };
        // The order matters: starting from an empty list, these get the indices 0, 1 and 2, and a
        // test below loads Gameplay as 2.
        engine().scenes().registerScene("First", withRecorder("Receiver", "first"));
        engine().scenes().registerScene("MainScene", withRecorder("Menu", "main"));
        engine().scenes().registerScene("Gameplay", withRecorder("Level", "level"));
        engine().scenes().sceneLoaded.subscribe([](Scene& s, LoadSceneMode) {
            Recorder::journal().push_back("loaded:" + s.name());
        });
    }
    std::vector<std::string>& journal() { return Recorder::journal(); }
};

TEST_F(SceneTest, LoadAppliesNextFrameInOrder) {
    ASSERT_TRUE(SceneManager::loadScene("First"));
    EXPECT_EQ(SceneManager::activeScene().name(), "");
    frames(1);
    EXPECT_EQ(SceneManager::activeScene().name(), "First");
    journal().clear();
    SceneManager::loadScene("MainScene");
    frames(1);
    // Old objects go, new ones wake, then the event, then start.
    EXPECT_THAT(journal(), ElementsAre("first:disable", "first:destroy", "main:awake", "main:enable",
                                       "loaded:MainScene", "main:start", "main:update"));
}

TEST_F(SceneTest, SurvivorsStayAcrossLoads) {
    SceneManager::loadScene("First");
    frames(1);
    GameObject* receiver = GameObject::find("Receiver");
    ASSERT_NE(receiver, nullptr);
    dontDestroyOnLoad(*receiver);
    SceneManager::loadScene(2);
    frames(1);
    EXPECT_EQ(SceneManager::activeScene().name(), "Gameplay");
    EXPECT_EQ(GameObject::find("Receiver"), receiver);
    // MainScene was never loaded, so a Menu here would mean that index 2 picked the wrong scene.
    EXPECT_EQ(GameObject::find("Menu"), nullptr);
    EXPECT_NE(GameObject::find("Level"), nullptr);
}

TEST_F(SceneTest, ReloadingTheActiveSceneByIndexRebuildsIt) {
    SceneManager::loadScene("Gameplay");
    frames(1);
    // After the reload a Level is found by name either way; only this handle going empty proves
    // that the old one was replaced.
    Ref<GameObject> level = GameObject::find("Level");
    SceneManager::loadScene(SceneManager::activeScene().buildIndex());
    frames(1);
    EXPECT_FALSE(level);
    EXPECT_NE(GameObject::find("Level"), nullptr);
}

TEST_F(SceneTest, BackgroundLoadReportsProgressThenActivates) {
    auto op = SceneManager::loadSceneAsync("MainScene");
    ASSERT_TRUE(op);
    std::vector<float> seen;
    // The cap of 20 frames keeps a load that never ends from hanging the test; the ASSERT after
    // the loop then fails.
    while (!op->isDone() && seen.size() < 20) {
        frames(1);
        seen.push_back(op->progress());
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_GE(seen.size(), 3u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_LT(seen.front(), 0.5f);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(SceneManager::activeScene().name(), "MainScene");
}

TEST_F(SceneTest, HeldBackgroundLoadWaitsForActivation) {
    auto op = SceneManager::loadSceneAsync("MainScene");
    op->allowSceneActivation = false;
    frames(10);
    EXPECT_FALSE(op->isDone());
    // Held back, the load stays at 0.9 however many frames pass; what remains is the activation,
    // which takes one frame once allowed.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    frames(1);
    EXPECT_TRUE(op->isDone());
}

TEST_F(SceneTest, UnknownScenesAreErrorsNotCrashes) {
    EXPECT_FALSE(SceneManager::loadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::loadScene(42));
    frames(1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "build index 42"));
}

// Scenes from elsewhere than code, as the assets layer's JSON scenes are.
class ListedScenes final : public SceneSource {
public:
    std::vector<std::string> buildList() const override { return {"Boot", "Yard"}; }
    void build(const std::string& name) const override { GameObject::create(name + "Root"); }
};

// Derives from EngineTest directly, because the SetUp of SceneTest replaces the build list, which
// has to come from the source here.
class SceneSourceTest : public testing_support::EngineTest {};

TEST_F(SceneSourceTest, BuildListAndScenesComeFromTheSourceUnlessMadeByCode) {
    ASSERT_EQ(SceneSource::installed(), nullptr) << "the core is tested without the layers above it";
    ListedScenes source;
    engine().scenes().setSource(&source);
    // Yard is in the source's list too; registering it adds no second entry and makes this
    // function the one that builds it.
    engine().scenes().registerScene("Yard", [](Scene&) { GameObject::create("MadeByCode"); });
    EXPECT_THAT(engine().scenes().buildList(), ElementsAre("Boot", "Yard"));

    SceneManager::loadScene(0);
    frames(1);
    EXPECT_NE(GameObject::find("BootRoot"), nullptr);
    SceneManager::loadScene("Yard");
    frames(1);
    EXPECT_NE(GameObject::find("MadeByCode"), nullptr);
    EXPECT_EQ(GameObject::find("YardRoot"), nullptr);

    // The source is a local of this test and is consulted in later frames, so it is taken out
    // before its life ends. Loading Boot then still makes that scene active, but nothing builds it
    // and an error is logged.
    engine().scenes().setSource(nullptr);
    SceneManager::loadScene("Boot");
    frames(1);
    EXPECT_EQ(SceneManager::activeScene().name(), "Boot");
    EXPECT_TRUE(log.contains(LogLevel::Error, "Scene 'Boot' is made neither by code nor by a scene source"));
}

}  // namespace
