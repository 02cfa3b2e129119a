// Every menu and level panel, and the consent screens before them, drawn in
// the window under Xvfb in both languages and compared with the reference
// pictures in tests/reference (PANEL-LANG-desktop.png). The frames tick a
// fixed 1/60 s and the clock is fixed (the moment the page's test and the
// simulator's scenarios start at), so a picture depends only on the assets
// and the renderer. TRUCK_UPDATE_REFERENCES=1 rewrites the references.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DevHost.h"
#include "DevOverlay.h"
#include "EngineFixture.h"
#include "ReferenceImage.h"
#include "engine/core/Clock.h"
#include "engine/platform/desktop/DesktopRunner.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetPath.h"
#include "game/localization/LanguageManager.h"
#include "game/ui/MsgPanel.h"
#include "game/ui/PanelPreview.h"
#include "game/ui/TipsPanel.h"
#include "game/ui/UIManagerK.h"

namespace {

constexpr int kWidth = 960, kHeight = 540;
constexpr const char* kReturningPlayer = R"({"Agree to the privacy policy": {"type": "string", "value": "Agreed"},
                                             "FirstTestValue": {"type": "int", "value": 1},
                                             "TestCoins": {"type": "int", "value": 1250},
                                             "TestBrawns": {"type": "int", "value": 8}})";
// The returning player's data with more fields ("name": {...}, ...).
std::string returningPlayerWith(const char* fields) {
    const std::string player = kReturningPlayer;
    return player.substr(0, player.rfind('}')) + ", " + fields + "}";
}
// Day 4 of the sign-in cycle: days 1 and 2 signed, day 3 missed (each
// sign-in stores the days after it as unsigned).
const std::string kMakeUpDay = returningPlayerWith(R"("checkDay": {"type": "string", "value": "2026-12-20"},
                                                      "checkDayCount": {"type": "int", "value": 2},
                                                      "CheckInRecord0": {"type": "int", "value": 2},
                                                      "CheckInRecord1": {"type": "int", "value": 2},
                                                      "CheckInRecord2": {"type": "int", "value": 1},
                                                      "CheckInRecord3": {"type": "int", "value": 1},
                                                      "CheckInRecord4": {"type": "int", "value": 1},
                                                      "CheckInRecord5": {"type": "int", "value": 1},
                                                      "CheckInRecord6": {"type": "int", "value": 1})");
const engine::DateTime kNow{2026, 12, 23, 10, 0, 0};

// A picture of one screen: from a scene of a player's stored data, with
// what the player (or a caller) does on the way, at a time.
struct Shot {
    const char* name;
    double seconds;          // from the start to the picture
    const char* storedData;  // prefs.json of the player, or nothing for a first start
    std::function<void(engine::Engine&)> start;
    double actAt = 0;
    std::function<void()> act = [] {};
};

// The panels of a comma-separated list shown in order over the preview's backdrop.
std::function<void(engine::Engine&)> preview(const char* panel) {
    return [panel](engine::Engine& engine) {
        game::PanelPreview::install(game::PanelPreview::names(panel));
        engine.scenes().loadScene(game::PanelPreview::kSceneName);
    };
}

// The game from its first scene, as the player starts it.
void launch(engine::Engine& engine) { engine.scenes().loadScene(0); }

void click(const char* path) {
    engine::GameObject* widget = engine::findWidget(path);
    ASSERT_NE(widget, nullptr) << path;
    widget->getComponent<engine::Button>()->onClick.emit();
}

void fillMessage() {
    game::UIManagerK::Instance().GetPanel<game::MsgPanel>()->message->setText("+200");
}

// The player's tap on a control, as an act of a shot.
std::function<void()> tapOn(const char* path) {
    return [path] { click(path); };
}

void fillTips() { game::UIManagerK::Instance().GetPanel<game::TipsPanel>()->UpdateContext(1, 2000, {}); }

// A returning player reaches the main panel about five seconds after the
// start (health advice, start bar); it has faded in two seconds later.
constexpr double kOnTheMainPanel = 7.5;

const Shot kShots[] = {
    {"Consent", 1.5, nullptr, launch},
    {"PrivacyText", 2.5, nullptr, launch, 1, tapOn("ppView/show")},
    {"HealthAdvice", 1, kReturningPlayer, launch},
    {"StartPanel", 3.5, kReturningPlayer, launch},
    {"MainPanel", kOnTheMainPanel, kReturningPlayer, launch},
    {"LoadPanel", kOnTheMainPanel + 2.5, kReturningPlayer, launch, kOnTheMainPanel, tapOn("MainPanel/playTwoBtn")},
    {"ShopPanel", kOnTheMainPanel + 2, kReturningPlayer, launch, kOnTheMainPanel, tapOn("MainPanel/playOneBtn")},
    {"LevelPanel", 2, kReturningPlayer, preview("LevelPanel")},
    {"UnlockPanel", 2, kReturningPlayer, preview("UnlockPanel")},
    {"GetCoinsPanel", 2, kReturningPlayer, preview("GetCoinsPanel")},
    {"BrawnPanel", 2, kReturningPlayer, preview("BrawnPanel")},
    {"SettingPanel", 2, kReturningPlayer, preview("SettingPanel")},
    {"ExitPanel", 2, kReturningPlayer, preview("ExitPanel")},
    {"LogoutPanel", 2, kReturningPlayer, preview("LogoutPanel")},
    {"MsgPanel", 2, kReturningPlayer, preview("MsgPanel"), 0.1, fillMessage},
    {"TipsPanel", 2, kReturningPlayer, preview("TipsPanel"), 0.1, fillTips},
    {"SidebarPanel", 2, kReturningPlayer, preview("SidebarPanel")},
    {"GamePanel", 2, kReturningPlayer, preview("GamePanel")},
    {"PausePanel", 2, kReturningPlayer, preview("PausePanel")},
    {"WinPanel", 2, kReturningPlayer, preview("WinPanel")},
    {"LostPanel", 2, kReturningPlayer, preview("LostPanel")},
    // The reward panels over the screen they open from.
    {"SignPanel", 2, nullptr, preview("MainPanel,SignPanel")},
    {"SignPanelMakeUp", 2, kMakeUpDay.c_str(), preview("MainPanel,SignPanel")},
    {"TurnPanel", 2, kReturningPlayer, preview("MainPanel,TurnPanel")},
    {"TurnPanelSpinning", 3, kReturningPlayer, preview("MainPanel,TurnPanel"), 1, tapOn("TurnPanel/coinDrawBtn")},
    {"TurnPanelPrize", 6.5, kReturningPlayer, preview("MainPanel,TurnPanel"), 1, tapOn("TurnPanel/coinDrawBtn")},
    {"DrawPanel", 2, kReturningPlayer, preview("MainPanel,DrawPanel")},
    {"GirdPanel", 2, kReturningPlayer, preview("MainPanel,GirdPanel")},
    {"PackPanel", 2, kReturningPlayer, preview("MainPanel,PackPanel")},
    {"FreeSpinPanel", 2, kReturningPlayer, preview("MainPanel,FreeSpinPanel")},
    {"FDPanel", 2, kReturningPlayer, preview("MainPanel,FDPanel")},
    {"FDYPanel", 2, kReturningPlayer, preview("MainPanel,FDYPanel")},
    {"FDYPanelRain", 4, kReturningPlayer, preview("MainPanel,FDYPanel"), 1, tapOn("FDYPanel/openBtn")},
    {"SkinShopPanel", 2, kReturningPlayer, preview("ShopPanel,SkinShopPanel")},
    {"UnlockSkinShopPanel", 2, kReturningPlayer, preview("ShopPanel,UnlockSkinShopPanel")},
    {"GunShopPanel", 2, kReturningPlayer, preview("MainPanel,GunShopPanel")},
    {"GunShopPanelOffer", 2.5, kReturningPlayer, preview("MainPanel,GunShopPanel"), 1, tapOn("GunShopPanel/GetGun1")},
};

struct Case {
    const Shot* shot;
    const char* language;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.shot->name << " in " << c.language; }

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Shot& shot : kShots)
        for (const char* language : {"zh", "en"}) cases.push_back({&shot, language});
    return cases;
}

class PanelScreenshotTest : public testing::TestWithParam<Case> {};

TEST_P(PanelScreenshotTest, LooksAsItsReference) {
    const Shot& shot = *GetParam().shot;
    testing_support::TempFolder data;
    if (shot.storedData) {
        ASSERT_TRUE(engine::writeFileAtomically(data.path() / "prefs.json", shot.storedData));
    }
    engine::EngineConfig config;
    config.dataFolder = data.path();
    config.clock = std::make_unique<engine::ManualClock>(kNow);
    auto runner = engine::DesktopRunner::open({.title = "panels", .width = kWidth, .height = kHeight, .visible = false},
                                              std::move(config));
    ASSERT_TRUE(runner) << "no window: run under xvfb-run";
    game::LanguageManager::overrideSystemLanguage(GetParam().language);
    auto& overlay = desktop::DevOverlay::create();
    engine::HostBinding::current().install<desktop::DevHost>(
        desktop::DevHost::Settings{.privacyFile = TRUCK_PRIVACY_TEXT}, overlay);
    shot.start(runner->engine());
    constexpr double kStep = 1.0 / 60;
    const int frames = static_cast<int>(shot.seconds * 60 + 0.5);
    const int actFrame = static_cast<int>(shot.actAt * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
        if (i == actFrame) shot.act();
        runner->frame(kStep);
        runner->present();
    }
    runner->frame(kStep);
    const std::string name = std::string(shot.name) + "-" + GetParam().language + "-desktop";
    const auto result = testing_support::compareWithReference(
        runner->capture(), std::filesystem::path(TRUCK_REFERENCES) / (name + ".png"), testing_support::screenshotFolder());
    EXPECT_TRUE(result.passed) << name << ": " << result.verdict;
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelScreenshotTest, testing::ValuesIn(allCases()), [](const auto& info) {
    return std::string(info.param.shot->name) + "_" + info.param.language;
});

}  // namespace
