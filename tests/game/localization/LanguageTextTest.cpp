// Tagged texts and pictures follow the language of the run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageImageComponent.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LanguageTextComponent.h"

using namespace game;

namespace {

// Builds labels through the prefab loader, so their texts arrive from JSON fields as they do in a
// scene.
class LanguageTextTest : public testing_support::EngineTest {
protected:
    // A text object from a prefab with these texts; active or not.
    engine::GameObject& label(const std::string& chinese, const std::string& english, bool active = true) {
        // Each label gets its own asset path, since one test may build several with different
        // texts.
        const std::string path = "Test/label" + std::to_string(++labels_);
        // dump adds the quotes and escapes the text, so a backslash reaches the component as typed
        // and does not break the JSON.
        engine::AssetStore::current().addMemoryAsset(
            path, "json",
            R"({"name": "Label", "active": )" + std::string(active ? "true" : "false") +
                R"(, "rect": {}, "components": [{"type": "Text"}, {"type": "LanguageTextComponent", "ChineseText": )" +
                nlohmann::json(chinese).dump() + R"(, "EnglishText": )" + nlohmann::json(english).dump() + "}]}");
        return *engine::instantiate(path);
    }
    static std::string shown(engine::GameObject& o) { return o.getComponent<engine::Text>()->text(); }

    int labels_ = 0;
};

// The last two cases contain known captions inside longer ones: 加载 in 加载关卡, and both 对 and 不 in
// 对不. They must come out unchanged.
TEST_F(LanguageTextTest, ChineseCaptionsAreMendedOnlyWhenTheyMatchWhole) {
    LanguageManager::setLanguage(Language::Chinese);
    struct Case {
        const char* chinese;
        const char* shown;
    } cases[] = {
        {"对", "确定"},   {"不", "取消"},       {"加载", "加载中"},       {"戏", "开始"},
        {"附件", "配件"}, {"范围", "开始射击"}, {"加载关卡", "加载关卡"}, {"对不", "对不"},
    };
    for (auto& c : cases) EXPECT_EQ(shown(label(c.chinese, "x")), c.shown) << c.chinese;
}

TEST_F(LanguageTextTest, TypedBackslashNAndStarsBreakLines) {
    // No language is set here, so the English text is shown and the empty Chinese one does not
    // matter.
    EXPECT_EQ(shown(label("", "Get*coins")), "Get\ncoins");
    EXPECT_EQ(shown(label("", "Get\\ncoins")), "Get\ncoins");
    // The input is a, two backslashes, n, b and a backslash. The second backslash and the n become
    // the line break; the first backslash and the one at the end stay.
    EXPECT_EQ(LanguageTextComponent::withLineBreaks("a\\\\nb\\"), "a\\\nb\\");
}

TEST_F(LanguageTextTest, ActivationShowsTheLanguageOfTheRun) {
    auto& text = label("开始", "Start");
    EXPECT_EQ(shown(text), "Start");
    LanguageManager::setLanguage(Language::Chinese);
    // Switching the object off and on makes it active anew, which is the moment the text is
    // chosen.
    text.setActive(false);
    text.setActive(true);
    EXPECT_EQ(shown(text), "开始");
}

TEST_F(LanguageTextTest, EverySceneLoadReachesInactiveTextsAndPictures) {
    engine::AssetStore::current().addMemoryAsset("Test/flag", "json", R"({"name": "Flag", "active": false, "rect": {},
        "components": [{"type": "Image"}, {"type": "LanguageImageComponent"}]})");
    // Created inactive, so no activation has chosen its text, and none follows before the final
    // check.
    auto& hidden = label("隐藏", "Hidden", false);
    auto& flag = *engine::instantiate("Test/flag");
    auto zh = engine::Sprite::fromPixels(1, 1, {255, 0, 0, 255});
    auto en = engine::Sprite::fromPixels(1, 1, {0, 0, 255, 255});
    auto* image = flag.getComponent<LanguageImageComponent>();
    image->ChineseSprite = zh;
    image->EnglishSprite = en;
    // Without this both objects would be destroyed with the old scene, before the load could reach
    // them.
    engine::dontDestroyOnLoad(hidden);
    engine::dontDestroyOnLoad(flag);
    LanguageManager::overrideSystemLanguage("zh-HK");
    engine::GameObject::create("LanguageManager").addComponent<LanguageManager>();
    engine().scenes().registerScene("Next", [](engine::Scene&) {});
    engine::SceneManager::loadScene("Next");
    frames(1);
    EXPECT_EQ(shown(hidden), "隐藏");
    // The two sprites are separate objects, so equality tells which one was assigned.
    EXPECT_EQ(flag.getComponent<engine::Image>()->sprite, zh);
}

}  // namespace
