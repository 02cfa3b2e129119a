// The start bar and the scene hops: the start panel over the host's picture
// to the main scene, and the loading scenes with their panel and the scene
// they lead to (a level scene that does not exist yet leads home).
#include <gtest/gtest.h>

#include <algorithm>

#include "ScenarioFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetPath.h"
#include "game/audio/BKMusic.h"
#include "game/host/ScriptedAnswers.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/SceneEntries.h"
#include "game/ui/UIManagerK.h"

using namespace game;
using engine::LogLevel;

namespace {

// Starts with the consent already stored, so the tests reach the start scene without answering for
// it.
class SceneHopTest : public scenario::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Prefs::setString("Agree to the privacy policy", "Agreed");
    }
    // From the first scene to the start scene, the start panel shown.
    void toStartScene() {
        // startGame covers the first frame of the first scene; the further 1.55 seconds are enough
        // for the hop to the start scene.
        startGame();
        run(1.55);
        ASSERT_EQ(scene(), "Start");
    }
    engine::Image* image(const std::string& path) {
        // Inactive objects are found too. The result is null when the object or its Image is
        // missing, so callers that dereference it need a path that exists.
        auto* o = engine::findWidget(path, true);
        return o ? o->getComponent<engine::Image>() : nullptr;
    }
};

// Follows one start along its timeline. The slider appears within 0.25 seconds of the picture
// answer, the scene is still in place 2.8 seconds after that, and 0.3 seconds later the main scene
// is there, so the hop falls between roughly 3.05 and 3.35 seconds after the answer.
TEST_F(SceneHopTest, TheStartBarFillsOverTheHostsPictureWithTheMenuMusicThenTheMainSceneLoads) {
    toStartScene();
    EXPECT_TRUE(called("CustomizeImg"));
    ASSERT_NE(BKMusic::Instance(), nullptr);
    ASSERT_TRUE(BKMusic::Instance()->_bgmSource->clip());
    EXPECT_EQ(BKMusic::Instance()->_bgmSource->clip()->name(), "BGM2");
    frames(2);  // the picture answer
    EXPECT_EQ(image("StartPanel/bgImg")->sprite, engine::Resources::load<engine::Sprite>("Prefabs/Pictures/customizeImg1"));
    EXPECT_EQ(image("StartPanel/bgImg")->color, (engine::Color{1, 1, 1, 1}));
    // The answer alone does not show the bar yet; it comes up during the run that follows.
    EXPECT_FALSE(active("StartPanel/slider"));
    run(0.25);
    EXPECT_TRUE(active("StartPanel/slider"));
    run(2.8);
    EXPECT_EQ(scene(), "Start");
    run(0.3);
    EXPECT_EQ(scene(), "MainScene");
    // Two stages of leaving: here the start panel may still be listed in another state, and 0.6
    // seconds later its name must be gone from the list.
    EXPECT_EQ(panels().find("StartPanel=shown"), std::string::npos) << panels();
    run(0.6);
    EXPECT_EQ(panels().find("StartPanel"), std::string::npos) << panels();
    // The placements: the start panel shown (home), loading and its end.
    const auto calls = hostCalls();
    // Looks for the placements in any order and allows other calls between them.
    for (const char* placement : {"ADShowNative 106", "ADShowNative 102", "ADShowNative 144"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), placement), calls.end()) << placement;
}

TEST_F(SceneHopTest, WithoutAHostPictureTheStartBackgroundStaysBlack) {
    // Set before the start scene is reached, because the picture is asked for on the way there.
    // The reply puts the string it was given in front of a fixed ending, under the same callback a
    // picture would use.
    host->setRule("CustomizeImg", [](const std::string& n) {
        return std::optional<engine::ScriptedHost::Reply>({"ClientIdeMessage", "callImgArr", n + "_Kel_bm90IGEgcGljdHVyZQ=="});
    });
    toStartScene();
    frames(2);
    EXPECT_TRUE(log.contains("未获得开始页面图片"));
    // Opaque black, where a start with a picture turns the background white so that the sprite
    // shows untinted.
    EXPECT_EQ(image("StartPanel/bgImg")->color, (engine::Color{0, 0, 0, 1}));
    // An answer without a picture still sets the bar going, unlike no answer at all.
    run(3.5);
    EXPECT_EQ(scene(), "MainScene");
}

TEST_F(SceneHopTest, AHostThatNeverAnswersThePictureLeavesTheBarHiddenAndTheSceneInPlace) {
    ScriptedAnswers::noImage(*host, false);
    toStartScene();
    // Five seconds is well beyond the three and a half an answered start needs, so a hop that was
    // merely late would show up here.
    run(5);
    EXPECT_EQ(scene(), "Start");
    EXPECT_FALSE(active("StartPanel/slider"));
}

TEST_F(SceneHopTest, TheLevelHopLogsTheLevelAndBuildsItInTheLevelScene) {
    toStartScene();
    run(4);
    ASSERT_EQ(scene(), "MainScene");
    BrawnManager::Instance().tempLevelId = 3;
    // Slows the clock as a scene being left might, so that the check one frame later proves the
    // loading scene set the scale back to 1.
    engine::Time::setTimeScale(0.01f);
    engine::SceneManager::loadScene("LoadScene");
    frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_NE(panels().find("LoadPanel=shown"), std::string::npos) << panels();
    host->clearCalls();
    run(3.5);
    EXPECT_TRUE(log.contains("关卡:3"));
    EXPECT_EQ(scene(), "Gameplay");
    EXPECT_EQ(text("LevelCanvas/InstructionText"), "Park in the marked bay");
    // The hop reads the chosen level without clearing it.
    EXPECT_EQ(BrawnManager::Instance().tempLevelId, 3);
    run(0.6);
    EXPECT_EQ(panels().find("LoadPanel"), std::string::npos) << panels();
}

TEST_F(SceneHopTest, TheHomeHopShowsTheLoadingPanelOverTheAssetsBackgroundThenTheMainScene) {
    toStartScene();
    run(4);
    // Changed only once the main scene is up: the start panel has had its default answer, and the
    // loading panel is the one to go without a picture.
    host->setRule("CustomizeImg", [](const std::string& n) {
        return std::optional<engine::ScriptedHost::Reply>({"ClientIdeMessage", "callImgArr", n + "_Kel_bm90IGEgcGljdHVyZQ=="});
    });
    engine::SceneManager::loadScene("LoadHomeScene");
    frames(3);
    EXPECT_TRUE(log.contains("未获得加载页面图片"));
    // White leaves the panel's own sprite visible, where the start panel would stay black.
    EXPECT_EQ(image("LoadPanel/bgImg")->color, (engine::Color{1, 1, 1, 1}));
    run(3.5);
    EXPECT_EQ(loadedScenes.back(), "MainScene");
    // The level line belongs to the level hop, so its absence shows that this one took the other
    // branch.
    EXPECT_FALSE(log.contains("关卡:"));
}

TEST_F(SceneHopTest, ThePlainFirstSceneGoesOnToSceneOneAndEveryEntrySetsTheTimeScaleBack) {
    // A scene holding nothing but the loading component, to show that the component needs no panel
    // or canvas to move on.
    engine().scenes().registerScene("Plain", [](engine::Scene&) {
        engine::GameObject::create("loading").addComponent<game::loading>();
    });
    engine::Time::setTimeScale(0.01f);
    engine::SceneManager::loadScene("Plain");
    frames(2);
    // The game was not started through startGame, so the list holds just this hop.
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Plain", "Start"}));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
