// The first scene's "turn your phone" prompt: shown exactly while the screen
// is portrait, over everything, in the run's language, in every scene.
#include <gtest/gtest.h>

#include <tuple>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "game/localization/LanguageManager.h"
#include "game/screen/TurnPhonePrompt.h"

using namespace game;

namespace {

// Starts the first scene under a chosen device language, changes the screen size and reads the
// prompt back by widget path. The language override has to be in place before the scene loads, and
// one frame runs after each resize before the prompt is looked at. Both lookups also find inactive
// widgets, so a hidden prompt reads as not shown and its message can be reached in either state.
class TurnPhonePromptTest : public testing_support::EngineTest {
protected:
    void startFirstScene(const char* deviceLanguage) {
        LanguageManager::overrideSystemLanguage(deviceLanguage);
        engine().scenes().loadScene(0);
        frames(1);
    }
    static bool shown() {
        engine::GameObject* prompt = engine::findWidget("TurnPhonePrompt/Prompt", true);
        return prompt && prompt->activeInHierarchy();
    }
    static std::string message() {
        return engine::findWidget("TurnPhonePrompt/Message", true)->getComponent<engine::Text>()->text();
    }
};

TEST_F(TurnPhonePromptTest, ShownWhileThePhoneIsUprightInTheRunsLanguage) {
    struct Case {
        const char* deviceLanguage;
        const char* text;
    } cases[] = {{"en-US", "Turn your phone sideways"}, {"zh-CN", "请将手机横过来"}};
    for (const Case& c : cases) {
        // Each language gets a fresh engine: the prompt outlives scene loads, so loading again
        // would keep the one made for the first language.
        startEngine();
        engine::Screen::setSize(1280, 720);
        startFirstScene(c.deviceLanguage);
        EXPECT_FALSE(shown()) << c.deviceLanguage;

        // Upright means strictly taller than wide: 800x800 hides the prompt, while 799x800, one
        // pixel narrower, shows it.
        const std::tuple<int, int, bool> screens[] = {{390, 844, true}, {844, 390, false}, {800, 800, false},
                                                      {799, 800, true}};
        for (auto [w, h, upright] : screens) {
            engine::Screen::setSize(w, h);
            frames(1);
            EXPECT_EQ(shown(), upright) << w << "x" << h;
        }
        EXPECT_EQ(message(), c.text);
    }
}

TEST_F(TurnPhonePromptTest, OneLivesThroughSceneLoadsAndKeepsFollowingTheScreen) {
    startFirstScene("en-US");
    auto found = engine::GameObject::findObjectsOfType<TurnPhonePrompt>();
    ASSERT_EQ(found.size(), 1u);
    TurnPhonePrompt* first = found[0];
    // The first scene again brings a second prompt, which gives way.
    engine().scenes().loadScene(0);
    frames(2);
    auto prompts = engine::GameObject::findObjectsOfType<TurnPhonePrompt>();
    ASSERT_EQ(prompts.size(), 1u);
    // Counting one prompt is not enough; it must be the object from the first load, not its
    // replacement.
    EXPECT_EQ(prompts[0], first);
    engine::Screen::setSize(390, 844);
    frames(1);
    EXPECT_TRUE(shown());
}

}  // namespace
