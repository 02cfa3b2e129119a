// The language of the run: chosen once from the device language.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "game/localization/LanguageManager.h"

using namespace game;

namespace {

// The letters zh must be the whole first part of the tag, in either case: the end of the tag, a
// hyphen, an underscore or an @ may follow. That is why zhx and z fall to English, as the empty
// tag does.
TEST(LanguageChoice, EveryChineseTagGivesChineseEverythingElseEnglish) {
    struct Case {
        const char* tag;
        Language language;
    } cases[] = {
        {"zh", Language::Chinese},    {"zh-CN", Language::Chinese},       {"zh-TW", Language::Chinese},
        {"zh-HK", Language::Chinese}, {"zh-Hant-TW", Language::Chinese},  {"zh_CN.UTF-8", Language::Chinese},
        {"ZH-cn", Language::Chinese}, {"zh@pinyin", Language::Chinese},   {"ja-JP", Language::English},
        {"en-US", Language::English}, {"en_US.UTF-8", Language::English}, {"C", Language::English},
        {"", Language::English},      {"zhx", Language::English},         {"z", Language::English},
    };
    for (auto& c : cases) EXPECT_EQ(LanguageManager::languageOf(c.tag), c.language) << c.tag;
}

class LanguageManagerTest : public testing_support::EngineTest {};

TEST_F(LanguageManagerTest, TheFirstManagerTakesChargeAndSurvivesLaterOnesDestroyThemselves) {
    EXPECT_FALSE(LanguageManager::isLoad());
    EXPECT_EQ(LanguageManager::mLanguage(), Language::English);
    // Has to come before the manager is added, because adding it makes the choice.
    LanguageManager::overrideSystemLanguage("zh-TW");
    auto& first = engine::GameObject::create("LanguageManager").addComponent<LanguageManager>();
    EXPECT_TRUE(LanguageManager::isLoad());
    EXPECT_EQ(LanguageManager::mLanguage(), Language::Chinese);

    // The next scene brings a manager of its own, which must give way to the one that survived the
    // load.
    engine().scenes().registerScene(
        "Next", [](engine::Scene&) { engine::GameObject::create("LanguageManager").addComponent<LanguageManager>(); });
    // The first manager may already have logged its language; after clearing, the line found at
    // the end can only come from the scene load.
    log.clear();
    engine::SceneManager::loadScene("Next");
    frames(2);
    auto managers = engine::GameObject::findObjectsOfType<LanguageManager>();
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers[0], &first);
    // The scene load applied the language again.
    EXPECT_TRUE(log.contains("Chinese======================="));
}

TEST_F(LanguageManagerTest, EachRunDecidesAfresh) {
    LanguageManager::overrideSystemLanguage("ja-JP");
    engine::GameObject::create("LanguageManager").addComponent<LanguageManager>();
    EXPECT_EQ(LanguageManager::mLanguage(), Language::English);
    // A new engine is a new run, so the manager and the choice made above must be gone.
    startEngine();
    EXPECT_FALSE(LanguageManager::isLoad());
}

}  // namespace
