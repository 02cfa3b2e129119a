// The main panel: the first run and a later start by widget path, the
// stamina refill and its countdown, the channel-driven buttons, the
// background picture and where its buttons lead.
#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetPath.h"
#include "game/host/ScriptedAnswers.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/MainPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

// The tests share one pattern: seed the preferences and the progress store, bring the game to the
// main panel, then read widgets by path. Store and clock are shared with the running game, so
// whether a value is set before or after the start decides how much of the start-up time counts
// against it.
class MainPanelTest : public scenario::GameTest {
protected:
    BrawnManager& store() { return BrawnManager::Instance(); }
    // Stamina and its refill time, secondsAgo before now.
    void setStamina(int brawns, int secondsAgo) {
        store().Brawns(brawns);
        // The refill time is stored as formatted text. With the 300-second interval the refill
        // cases rely on, setStamina(7, 100) leaves 200 seconds to the next point, a countdown of
        // 03:20.
        store().GetBrawnsTime(engine::DateTime::fromLocalSeconds(clock().now().toLocalSeconds() - secondsAgo).format());
    }
    bool soundPlayed() {
        // A started one-shot sound is recognised by its tagged object, named "SoundTemp_" plus the
        // clip path. Once that object is gone the sound no longer counts, so ask soon after the
        // tap.
        for (auto* o : engine::GameObject::findGameObjectsWithTag("TempSounds"))
            if (o->name() == "SoundTemp_Sounds/Button") return true;
        return false;
    }
};

// No preference is written beforehand here, which is what makes this a first start. Every other
// test in this fixture sets FirstTestValue to 1 and so skips the consent step.
TEST_F(MainPanelTest, FirstStartGoesFromConsentThroughHealthAdviceAndTheStartBarToAFullMainPanel) {
    startGame();
    frames(1);
    ASSERT_TRUE(active("KPP/ppView"));
    tap("ppView/onEnter");
    EXPECT_TRUE(active("KPP/hdView"));
    ASSERT_TRUE(runUntil([this] { return scene() == "Start"; }, 2));
    // The slider may already be up when the Start scene is reported. The second operand runs the
    // game for up to one more second only when it is not.
    EXPECT_TRUE(active("StartPanel/slider") || runUntil([this] { return active("StartPanel/slider"); }, 1));
    ASSERT_TRUE(runUntil([this] { return panels().find("MainPanel=shown") != std::string::npos; }, 5)) << panels();
    frames(1);
    EXPECT_EQ(scene(), "MainScene");
    EXPECT_EQ(text("MainPanel/brawns"), "10/10");
    EXPECT_EQ(text("MainPanel/coins"), "0");
    EXPECT_FALSE(active("MainPanel/brawnsTime"));
    EXPECT_EQ(store().Levels(), 1);
    // The first start has to leave this flag behind, otherwise the next start would ask for
    // consent again.
    EXPECT_EQ(engine::Prefs::getInt("FirstTestValue"), 1);
    EXPECT_EQ(store().GetBrawnsTime(), clock().now().format());
}

TEST_F(MainPanelTest, ALaterStartShowsTheStoredCoinsAndStaminaWithItsCountdown) {
    engine::Prefs::setInt("FirstTestValue", 1);
    store().Levels(4);
    store().Coins(2500);
    setStamina(7, 100);
    startToMainPanel();
    EXPECT_EQ(text("MainPanel/coins"), "2500");
    EXPECT_EQ(text("MainPanel/brawns"), "7/10");
    EXPECT_TRUE(active("MainPanel/brawnsTime"));
    EXPECT_EQ(store().Levels(), 4);
    // The countdown runs on the local clock: the start took some seconds of it.
    const std::string shown = text("MainPanel/brawnsTime");
    EXPECT_EQ(shown.size(), 5u);
    // Seeded at 03:20, the countdown has lost the seconds the start took. Comparing only the
    // minutes tolerates a start of up to 20 seconds; a slower one would show 02: and fail.
    EXPECT_EQ(shown.substr(0, 3), "03:") << shown;
}

// One row: the stamina before, the seconds the clock jumps, and what the panel and the store must
// hold one frame later.
struct RefillCase {
    int brawns;
    int elapsed;
    int expectedBrawns;
    const char* countdown;  // "" when hidden
    bool timeRenewed;
};

class StaminaRefillTest : public MainPanelTest, public ::testing::WithParamInterface<RefillCase> {};

// Stamina is set after the panel is up, so the start-up time does not eat into the interval and
// the jump alone decides the outcome. A single frame must settle all the intervals due: 650
// seconds hold two whole ones, so 8 becomes 10 at once.
TEST_P(StaminaRefillTest, RefillsWholeIntervalsAndCountsDownToTheNextPoint) {
    engine::Prefs::setInt("FirstTestValue", 1);
    startToMainPanel();
    const RefillCase& c = GetParam();
    setStamina(c.brawns, 0);
    UIManagerK::Instance().GetPanel<MainPanel>()->ChangeBrawn();  // as a panel that changes stamina does
    // Read after ChangeBrawn, so that a renewal made by that call is not mistaken for one caused
    // by the jump.
    const std::string before = store().GetBrawnsTime();
    clock().jump(c.elapsed);
    frames(1);
    EXPECT_EQ(store().Brawns(), c.expectedBrawns);
    EXPECT_EQ(text("MainPanel/brawns"), std::to_string(c.expectedBrawns) + "/10");
    // An empty countdown string stands for a hidden row; its text is then not compared at all.
    EXPECT_EQ(active("MainPanel/brawnsTime"), *c.countdown != '\0');
    if (*c.countdown) {
        EXPECT_EQ(text("MainPanel/brawnsTime"), c.countdown);
    }
    EXPECT_EQ(store().GetBrawnsTime() != before, c.timeRenewed);
}

// The rows sit on both sides of the 300-second boundary: 299 leaves one second and no point,
// exactly 300 already gives the point and starts a full 05:00 again. Where stamina reaches 10 the
// countdown must disappear.
INSTANTIATE_TEST_SUITE_P(Cases, StaminaRefillTest,
                         ::testing::Values(RefillCase{9, 299, 9, "00:01", false},  // one second to go
                                           RefillCase{9, 301, 10, "", true},       // one point, then full
                                           RefillCase{8, 650, 10, "", true},       // two whole intervals
                                           RefillCase{9, 650, 10, "", true},       // 9 + 2 passes the cap: filled up to it
                                           RefillCase{7, 300, 8, "05:00", true},   // exactly one interval: a point
                                           RefillCase{10, 301, 10, "", true}));    // full: the time still renews

TEST_F(MainPanelTest, TheCountdownTicksWhileTheMainPanelIsOpen) {
    engine::Prefs::setInt("FirstTestValue", 1);
    startToMainPanel();
    // Set after the start, so the full 300 seconds are still ahead when the next frame draws
    // 05:00. Ten seconds later 290 remain, which reads 04:50.
    setStamina(9, 0);
    frames(1);
    EXPECT_EQ(text("MainPanel/brawnsTime"), "05:00");
    run(10);
    EXPECT_EQ(text("MainPanel/brawnsTime"), "04:50");
}

// The host's channel answer as JSON, and which of the three widgets it must leave visible.
struct ChannelCase {
    const char* channel;
    bool more, privacy, countdownBox;
};

class ChannelButtonsTest : public MainPanelTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelButtonsTest, TheChannelDecidesMoreGamesPrivacyAndTheCountdownRow) {
    ScriptedAnswers::channel(*host, std::string(GetParam().channel));
    engine::Prefs::setInt("FirstTestValue", 1);
    // One point below the cap, so a countdown is due and full stamina cannot be the reason for a
    // hidden row.
    setStamina(9, 0);
    startToMainPanel();
    frames(2);
    EXPECT_EQ(active("MainPanel/moveBtn"), GetParam().more);
    EXPECT_EQ(active("MainPanel/privacyBtn"), GetParam().privacy);
    EXPECT_EQ(active("MainPanel/brawnsTimeBox"), GetParam().countdownBox);
}

// Here the more-games button follows moreGames and the privacy button follows ysclBtn, both off
// when absent. The countdown row stays without an entrance value or with "true", and goes with
// "false_true".
INSTANTIATE_TEST_SUITE_P(Channels, ChannelButtonsTest,
                         ::testing::Values(ChannelCase{"{}", false, false, true},  // no entrance flags: unchanged
                                           ChannelCase{R"({"moreGames": true, "ysclBtn": true, "entrance": "true"})", true, true, true},
                                           ChannelCase{R"({"moreGames": true, "entrance": "false_true"})", true, false, false}));

TEST_F(MainPanelTest, TheBackgroundFadesInTheHostsPictureOrStaysBlackWithoutOne) {
    engine::Prefs::setInt("FirstTestValue", 1);
    startToMainPanel();
    // The pointer is kept across the second ShowPanel below. That holds because showing a panel
    // that is already registered reuses the same object.
    auto* bg = engine::findWidget("MainPanel/bgImg")->getComponent<engine::Image>();
    run(1.1);
    EXPECT_EQ(bg->sprite, engine::Resources::load<engine::Sprite>("Prefabs/Pictures/customizeImg3"));
    EXPECT_EQ(bg->color, (engine::Color{1, 1, 1, 1}));
    // From here on picture requests get this reply, which the panel must treat as no picture.
    host->setRule("CustomizeImg", [](const std::string& n) {
        return std::optional<engine::ScriptedHost::Reply>({"ClientIdeMessage", "callImgArr", n + "_Kel_bm90IGEgcGljdHVyZQ=="});
    });
    UIManagerK::Instance().ShowPanel<MainPanel>();
    // Showing again restarts the fade from fully transparent black, so the earlier picture's white
    // tint must be gone at once. Only the alpha then rises, to opaque black.
    EXPECT_EQ(bg->color, (engine::Color{0, 0, 0, 0}));
    run(1.2);
    // The log line says that the main menu picture was not obtained.
    EXPECT_TRUE(log.contains("未获得主菜单页面图片"));
    EXPECT_EQ(bg->color, (engine::Color{0, 0, 0, 1}));
}

TEST_F(MainPanelTest, QuickStartHopsToTheLevelWithoutStamina) {
    engine::Prefs::setInt("FirstTestValue", 1);
    // With the refill time set to now, the few seconds of this test cannot earn a point, so any
    // change from 6 would come from the quick start itself.
    setStamina(6, 0);
    startToMainPanel();
    tap("MainPanel/playTwoBtn");
    EXPECT_TRUE(soundPlayed());
    frames(1);
    EXPECT_EQ(scene(), "LoadScene");
    // Checked here and again in Gameplay, so a charge made either on leaving the menu or on
    // arriving in the level would show.
    EXPECT_EQ(store().Brawns(), 6);
    ASSERT_TRUE(runUntil([this] { return scene() == "Gameplay"; }, 6)) << panels();
    EXPECT_EQ(store().Brawns(), 6);
    EXPECT_FALSE(called("ADShowAlert"));
}

TEST_F(MainPanelTest, ButtonsOfFeaturesStillToComeOnlyLogAndTheHostButtonsCallTheHost) {
    ScriptedAnswers::channel(*host, R"({"moreGames": true, "ysclBtn": true})");
    engine::Prefs::setInt("FirstTestValue", 1);
    startToMainPanel();
    frames(1);
    // Each pair is a button on the main panel and the panel it asks for.
    const std::vector<std::pair<const char*, const char*>> coming = {
        {"playOneBtn", "ShopPanel"}, {"settingBtn", "SettingPanel"}, {"coinsBtn", "GetCoinsPanel"},
        {"brawnBtn", "BrawnPanel"},  {"signBtn", "SignPanel"},       {"turnBtn", "TurnPanel"},
        {"packBtn", "PackPanel"},    {"girdBtn", "GirdPanel"},       {"drawBtn", "DrawPanel"},
        {"shopBtn", "GunShopPanel"}};
    for (auto [button, panel] : coming) {
        if (UIManagerK::hasPanel(panel)) continue;  // built since: its own tests cover it
        // Without clearing, a line logged for an earlier button could satisfy the check for this
        // one.
        log.clear();
        tap(std::string("MainPanel/") + button);
        EXPECT_TRUE(log.contains(std::string(panel) + ": this feature is not in the game yet")) << button;
        // An exact match, trailing space included, so no second panel may have been registered by
        // the tap.
        EXPECT_EQ(panels(), "MainPanel=shown ") << button;
    }
    tap("MainPanel/privacyBtn");
    tap("MainPanel/moveBtn");
    EXPECT_TRUE(called("YinSiZhengCe"));
    EXPECT_TRUE(called("ADShowMoreExciting"));
    EXPECT_EQ(scene(), "MainScene");
}

}  // namespace
