// The main menu's rating page: the address comes from the scene data and
// goes through the engine's address opener (recorded in headless runs).
#include <gtest/gtest.h>

#include "../ui/PanelFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/platform/UrlOpener.h"
#include "game/menus/VX_MainMenu.h"

namespace {

class ShowRateUsTest : public panel_test::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        engine().scenes().loadScene("MainMenu");
        frames(2);
        menu = game::VX_MainMenu::instance.get();
        // A fatal failure during set-up makes gtest skip the test body, so no test goes on to use
        // a null menu.
        ASSERT_NE(menu, nullptr);
        // Drops what loading the scene logged, leaving only lines the test itself causes.
        log.clear();
    }
    const std::vector<std::string>& opened() { return engine().service<engine::UrlOpener>().opened(); }

    game::VX_MainMenu* menu = nullptr;
};

TEST_F(ShowRateUsTest, OpensTheConfiguredAddressThroughItsButton) {
    menu->rateUsUrl = "https://example.com/truck/rate";
    engine::AssetStore::current().addMemoryAsset("Test/RateButton", "json", R"({
        "name": "ShowRateUs", "rect": {"size": [200, 100]},
        "components": [ { "type": "Canvas", "sortingOrder": 100 }, { "type": "Image" }, { "type": "Button" },
                        { "type": "MenuButton", "operation": "ShowRateUs" } ] })");
    // The button names its operation as text, so the tap covers the whole way from the button to
    // the menu's method.
    ASSERT_NE(engine::instantiate("Test/RateButton"), nullptr);
    frames(1);
    ASSERT_TRUE(tap("ShowRateUs"));
    frames(1);
    // Comparing the whole list also fails if one tap opens the address twice.
    EXPECT_EQ(opened(), std::vector<std::string>{"https://example.com/truck/rate"});
}

TEST_F(ShowRateUsTest, AnEmptyOrForeignAddressOpensNothingAndIsLogged) {
    struct Case {
        const char* url;
        engine::LogLevel logged;
        const char* says;
    };
    const Case cases[] = {
        {"", engine::LogLevel::Warning, "no rateUsUrl is set"},
        {"file:///home/player/.ssh/id_rsa", engine::LogLevel::Error, "refused"},
        {"intent://store#Intent;end", engine::LogLevel::Error, "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Without this, the "refused" line of the file: case would also satisfy the intent: case.
        log.clear();
        menu->rateUsUrl = c.url;
        menu->ShowRateUs();
        EXPECT_TRUE(log.contains(c.logged, c.says));
    }
    // The list is not emptied between the cases, so one check after the loop covers all three.
    EXPECT_TRUE(opened().empty());
}

}  // namespace
