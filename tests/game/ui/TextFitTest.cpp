// Every text of every panel asset fits its box in both languages, on a
// 16:9 screen and on a tall phone's 20:9: a long English caption that
// overflows, or a word split across two lines, fails here.
#include <gtest/gtest.h>

#include <cctype>

#include "../host/HostFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageManager.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

constexpr float kSlack = 0.5f;  // pixels of rounding

// The cast keeps isalnum defined for the bytes of UTF-8 Chinese text, which are negative where
// char is signed. In the "C" locale a program starts in, those bytes are not alphanumeric, so a
// line break between Chinese characters does not count as a split word.
bool wordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// What is wrong with how the text sits in its box, or "".
std::string misfit(const engine::Text& text) {
    const engine::RectTransform* rect = engine::rectTransformOf(text.gameObject());
    if (!rect || text.text().empty()) return "";
    const engine::Vec2 box = rect->size();
    // Width counts only for a text set to overflow sideways. A text that wraps is judged by its
    // height and by where its lines break.
    if (text.horizontalOverflow() == engine::HorizontalWrapMode::Overflow && text.preferredWidth() > box.x + kSlack)
        return "is " + std::to_string(text.preferredWidth()) + " wide in a box of " + std::to_string(box.x);
    if (text.preferredHeight() > box.y + kSlack)
        return "is " + std::to_string(text.preferredHeight()) + " tall in a box of " + std::to_string(box.y);
    // A line that ends inside a word of the text (not at a space) split it.
    const std::string& all = text.text();
    const auto& lines = text.layout().lines;
    // The search resumes at the end of the previous line, so a line whose words occur twice in the
    // text is matched to its own place. For "Unbelievable" broken after "Unbeliev", at becomes 8,
    // and the letters at 7 and 8, "v" and "a", show a split. For "Watch a" followed by " video",
    // the character at 7 is a space and the break is fine.
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::size_t start = all.find(lines[i].text, at);
        // A line that is not found verbatim in the text ends the check, with no split reported.
        if (start == std::string::npos) break;
        at = start + lines[i].text.size();
        if (at > 0 && at < all.size() && wordCharacter(all[at - 1]) && wordCharacter(all[at]))
            return "splits a word between \"" + lines[i].text + "\" and \"" + lines[i + 1].text + "\"";
    }
    return "";
}

// Every misfit of the panel at path, laid out in language on a screen.
std::vector<std::string> misfits(const std::string& path, Language language, int width, int height) {
    // The screen and the language are global settings, made before the panel exists and left in
    // force when this returns.
    engine::Screen::setSize(width, height);
    LanguageManager::setLanguage(language);
    engine::GameObject* canvas = &UIManagerK::Instance().canvasTrans->gameObject();
    engine::GameObject* panel = engine::instantiate(path, canvas);
    if (!panel) return {"could not be made"};
    // Runs once the panel exists and before any of its texts is measured, so the measuring sees
    // the chosen language.
    LanguageManager::ChangLanguge();
    std::vector<std::string> found;
    const std::string where = path + (language == Language::Chinese ? " zh " : " en ") + std::to_string(width) +
                              "x" + std::to_string(height) + ": ";
    for (engine::Text* text : panel->getComponentsInChildren<engine::Text>(true))
        if (std::string why = misfit(*text); !why.empty())
            found.push_back(where + text->gameObject().path() + " \"" + text->text() + "\" " + why);
    engine::destroy(panel);
    return found;
}

class TextFitTest : public host_test::HostTest {
protected:
    std::vector<std::string> allMisfits(const std::string& path) {
        std::vector<std::string> all;
        // A text that is too long in English only is reported twice, once for each screen.
        for (Language language : {Language::Chinese, Language::English})
            for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2400, 1080}}) {
                auto found = misfits(path, language, w, h);
                all.insert(all.end(), found.begin(), found.end());
                // The panel was destroyed just before, so a frame passes before the next one is
                // made.
                frames(1);
            }
        return all;
    }
};

TEST_F(TextFitTest, EveryTextOfEveryPanelFitsInBothLanguagesAt16By9And20By9) {
    for (const std::string& path : engine().assets().list("json")) {
        // Searching from the end with position 0 can match only at the start, which makes this a
        // prefix test.
        if (path.rfind("UI/", 0) != 0 || path == "UI/Canvas") continue;
        // ADD_FAILURE does not stop the test, so one run lists the misfits of all the panels.
        for (const std::string& misfit : allMisfits(path)) ADD_FAILURE() << misfit;
    }
}

TEST_F(TextFitTest, TheCheckFindsTextsThatOverflowOrSplitAWord) {
    // The path lies outside "UI/", so the test over the real panels would skip this asset.
    engine().assets().addMemoryAsset("Test/Crowded", "json", R"({"name": "Crowded", "rect": {}, "children": [
        {"name": "fits", "rect": {"size": [600, 60]}, "components": [{"type": "Text", "size": 40},
            {"type": "LanguageTextComponent", "ChineseText": "开始", "EnglishText": "Start"}]},
        {"name": "tall", "rect": {"size": [200, 60]}, "components": [{"type": "Text", "size": 40},
            {"type": "LanguageTextComponent", "ChineseText": "开始", "EnglishText": "Watch a video for coins"}]},
        {"name": "split", "rect": {"size": [100, 200]}, "components": [{"type": "Text", "size": 40},
            {"type": "LanguageTextComponent", "ChineseText": "开始", "EnglishText": "Unbelievable"}]}]})");
    auto found = allMisfits("Test/Crowded");
    std::string joined;
    for (auto& f : found) joined += f + "\n";
    // misfit returns at the first thing wrong, so a text counts at most once per language and
    // screen.
    EXPECT_EQ(found.size(), 4u) << joined;  // tall and split, in English, on both screens
    // The expected text stops at "is", so it accepts either the width or the height message,
    // whatever the measured number.
    EXPECT_NE(joined.find("Crowded/tall \"Watch a video for coins\" is"), std::string::npos) << joined;
    EXPECT_NE(joined.find("Crowded/split \"Unbelievable\" splits a word"), std::string::npos) << joined;
    EXPECT_EQ(joined.find("fits"), std::string::npos) << joined;
}

}  // namespace
