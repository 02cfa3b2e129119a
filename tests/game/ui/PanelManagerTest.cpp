// The panel registry and the base panel: creation from the asset under the
// canvas that survives scene loads, show, get and hide with their
// animations and callbacks, the safe-area inset, the button entrance and
// pulse, and a panel whose asset is missing.
#include <gtest/gtest.h>

#include "../host/HostFixture.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/ui/WidgetPath.h"
#include "game/host/ScriptedAnswers.h"
#include "game/ui/BasePanel.h"
#include "game/ui/ButtonAnime.h"
#include "game/ui/UIManagerK.h"

using namespace game;
using engine::GameObject;
using engine::LogLevel;

namespace {

// Counts Init calls over all ProbePanel instances, so a rebuilt panel adds to it. As a global it
// outlives a test and has to be reset in SetUp.
int initCount = 0;

class ProbePanel final : public BasePanel {
public:
    // Inheriting the base fields lets the asset fill them by name, such as formTransForm,
    // IsPortrait or buttons.
    static void fields(engine::FieldSet<ProbePanel>& f) { f.inherit<BasePanel>(); }
    void Init() override { ++initCount; }
};
// The asset names its component by type, so the class must be registered before a panel can be
// built from it.
ENGINE_REGISTER_COMPONENT(ProbePanel);

class OtherPanel final : public BasePanel {
public:
    static void fields(engine::FieldSet<OtherPanel>& f) { f.inherit<BasePanel>(); }
    void Init() override {}
};
ENGINE_REGISTER_COMPONENT(OtherPanel);

// A panel without an asset.
class AbsentPanel final : public BasePanel {
public:
    void Init() override {}
};
ENGINE_REGISTER_COMPONENT(AbsentPanel);

// The extra text is spliced in directly after the formTransForm value, so it must be empty or
// begin with a comma, as in ", "IsPortrait": true". The form stretches over the whole panel and
// holds two buttons, a and b, 300 units left and right of the centre.
std::string panelAsset(const std::string& type, const std::string& extra) {
    return R"({"name": ")" + type + R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": ")" + type + R"(", "formTransForm": "@Form")" + extra + R"(}],
      "children": [{"name": "Form", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "children": [
          {"name": "a", "rect": {"anchoredPosition": [-300, 0], "size": [200, 120]}, "components": [{"type": "Image"}, {"type": "Button"}]},
          {"name": "b", "rect": {"anchoredPosition": [300, 0], "size": [200, 120]}, "components": [{"type": "Image"}, {"type": "Button"}]}]}]})";
}

// The assets live in memory under "UI/" plus the class name, the path the manager looks up. A test
// may replace one before its panel is first shown.
class PanelManagerTest : public host_test::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        initCount = 0;
        ScriptedAnswers::channel(*host, R"({"safeSize": 60})");
        engine().assets().addMemoryAsset("UI/ProbePanel", "json", panelAsset("ProbePanel", ""));
        engine().assets().addMemoryAsset("UI/OtherPanel", "json", panelAsset("OtherPanel", ""));
    }
    UIManagerK& ui() { return UIManagerK::Instance(); }
    std::string states() {
        std::string out;
        for (auto& e : ui().panelStates()) out += e.name + "=" + panelStateName(e.state) + " ";
        return out;
    }
    static engine::RectTransform& form(BasePanel& p) { return *p.formTransForm; }
};

// The scene changes before the panel has had a frame. Init must still run, once, and the panel
// must be the same object afterwards.
TEST_F(PanelManagerTest, AShownPanelLivesUnderTheCanvasAcrossSceneLoadsAndInitsOnItsFirstFrame) {
    ProbePanel* panel = ui().ShowPanel<ProbePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().parent(), &ui().canvasTrans->gameObject());
    EXPECT_EQ(initCount, 0);
    engine().scenes().registerScene("Elsewhere", [](engine::Scene&) {});
    engine::SceneManager::loadScene("Elsewhere");
    frames(2);
    EXPECT_EQ(initCount, 1);
    EXPECT_EQ(ui().GetPanel<ProbePanel>(), panel);
    EXPECT_EQ(states(), "ProbePanel=shown ");
    // The short path leaves out the Form level and still has to find the button inside it.
    EXPECT_EQ(engine::findWidget("ProbePanel/a"), panel->gameObject().findPath("Form/a"));
}

TEST_F(PanelManagerTest, FadeInRunsOnRealTimeAndShowingAgainPutsThePanelOnTopAndReplaysIt) {
    // At this scale 0.35 real seconds are only 0.0035 of game time. An alpha of 1 by then proves
    // that the fade-in ignores the time scale, so panels still open while the game is slowed.
    engine::Time::setTimeScale(0.01f);
    ProbePanel* probe = ui().ShowPanel<ProbePanel>();
    EXPECT_EQ(probe->panelCanvasGroup->alpha, 0);
    run(0.35);
    EXPECT_FLOAT_EQ(probe->panelCanvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(probe->canvasGroup->alpha, 1);
    EXPECT_NEAR(form(*probe).localScale().x, 1, 1e-4);
    ui().ShowPanel<OtherPanel>();
    // The later sibling is drawn on top: OtherPanel first pushes probe down to index 0, and
    // showing probe again moves it up to 1.
    EXPECT_EQ(probe->gameObject().siblingIndex(), 0u);
    EXPECT_EQ(ui().ShowPanel<ProbePanel>(), probe);
    EXPECT_EQ(probe->gameObject().siblingIndex(), 1u);
    EXPECT_EQ(probe->panelCanvasGroup->alpha, 0);
    run(0.1);
    EXPECT_GT(form(*probe).localScale().x, 1.2f);  // the swell of the scale sequence
    frames(2);
    // Showing again replays the animation but must not run Init a second time.
    EXPECT_EQ(initCount, 1);
}

// GetPanel creates a missing panel but leaves it inactive, so Init waits, however many frames
// pass, until the panel is first shown.
TEST_F(PanelManagerTest, GetPanelMakesItHiddenAndShowPanelLaterReusesItAndRunsInit) {
    ProbePanel* hidden = ui().GetPanel<ProbePanel>();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->gameObject().activeSelf());
    frames(3);
    EXPECT_EQ(initCount, 0);
    EXPECT_EQ(states(), "ProbePanel=hidden ");
    EXPECT_EQ(ui().ShowPanel<ProbePanel>(), hidden);
    frames(1);
    EXPECT_EQ(initCount, 1);
}

TEST_F(PanelManagerTest, HidingFadesOutOnGameTimeThenDestroysAndUnregisters) {
    ProbePanel* panel = ui().ShowPanel<ProbePanel>();
    run(0.5);
    // The reference turns false when the panel is destroyed. The raw pointer does not, so it must
    // not be used once the fade has finished.
    engine::Ref<ProbePanel> ref = panel;
    engine::Time::setTimeScale(0.01f);
    ui().HidePanel<ProbePanel>();
    // Only 0.006 seconds of game time pass here, so the alpha fade has barely begun. The panel has
    // already slid away and shrunk to nothing, yet must stay registered as hiding.
    run(0.6);
    // The slide and shrink are real time; the alpha fade follows the time scale.
    EXPECT_NEAR(form(*panel).localPosition().y, -1100, 1);
    EXPECT_NEAR(form(*panel).localScale().x, 0, 1e-4);
    EXPECT_EQ(states(), "ProbePanel=hiding ");
    EXPECT_TRUE(ref);
    engine::Time::setTimeScale(1);
    run(0.6);
    EXPECT_FALSE(ref);
    // The logged text means "delete panel"; the test further down uses its absence as proof that a
    // panel was kept.
    EXPECT_TRUE(log.contains("删除面板"));
    EXPECT_EQ(states(), "");
    ui().HidePanel<ProbePanel>();  // absent: nothing
    ProbePanel* rebuilt = ui().ShowPanel<ProbePanel>();
    frames(1);
    EXPECT_NE(rebuilt, nullptr);
    // The second Init belongs to a new object, since the first was destroyed with its panel.
    EXPECT_EQ(initCount, 2);
}

TEST_F(PanelManagerTest, TheLatestCallbackOfHidePanelIsTheOneThatRuns) {
    ProbePanel* panel = ui().ShowPanel<ProbePanel>();
    frames(1);
    std::vector<int> called;
    // Called on the panel itself and not through the manager, so the test's callbacks take the
    // place of the manager's removal. The panel ends up inactive but still exists, which keeps the
    // pointer usable in the last check.
    panel->HidePanel([&] { called.push_back(1); });
    run(0.2);
    panel->HidePanel([&] { called.push_back(2); });
    run(1.0);
    EXPECT_EQ(called, std::vector<int>{2});
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(PanelManagerTest, ShowingAPanelThatIsFadingOutKeepsIt) {
    ProbePanel* panel = ui().ShowPanel<ProbePanel>();
    run(0.5);
    ui().HidePanel<ProbePanel>();
    run(0.2);
    // Showing must cancel the running hide together with its callback. Otherwise the second that
    // follows would be long enough to finish the hide and destroy the panel.
    EXPECT_EQ(ui().ShowPanel<ProbePanel>(), panel);
    run(1.0);
    EXPECT_EQ(states(), "ProbePanel=shown ");
    EXPECT_FALSE(log.contains("删除面板"));
    EXPECT_NEAR(form(*panel).localPosition().y, 0, 1e-3);
    EXPECT_NEAR(form(*panel).localScale().x, 1, 1e-3);
    EXPECT_FLOAT_EQ(panel->panelCanvasGroup->alpha, 1);
}

// Both calls that would create the panel give null, and hiding it does nothing. No entry may
// remain, or later calls would find a panel that was never built.
TEST_F(PanelManagerTest, APanelWithoutAnAssetIsAnErrorNamingThePathAndNothingElse) {
    EXPECT_EQ(ui().ShowPanel<AbsentPanel>(), nullptr);
    EXPECT_EQ(ui().GetPanel<AbsentPanel>(), nullptr);
    ui().HidePanel<AbsentPanel>();
    frames(2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "\"UI/AbsentPanel\""));
    EXPECT_EQ(states(), "");
}

TEST_F(PanelManagerTest, TheFormIsInsetByTheChannelsSafeSize) {
    ProbePanel* landscape = ui().ShowPanel<ProbePanel>();
    frames(2);
    EXPECT_EQ(landscape->width, 60);
    // A landscape form is inset on the left and right: 60 on the minimum side and -60 on the
    // maximum. A portrait one, below, is inset at the top alone.
    EXPECT_EQ(form(*landscape).offsetMin(), (engine::Vec2{60, 0}));
    EXPECT_EQ(form(*landscape).offsetMax(), (engine::Vec2{-60, 0}));
    engine().assets().addMemoryAsset("UI/OtherPanel", "json", panelAsset("OtherPanel", R"(, "IsPortrait": true)"));
    // The asset now has other content under the same path; clearing the cache makes sure the
    // portrait version is the one loaded.
    engine().assets().clearCache();
    BasePanel* portrait = ui().ShowPanel<OtherPanel>();
    frames(2);
    EXPECT_EQ(portrait->hight, 60);
    EXPECT_EQ(form(*portrait).offsetMax(), (engine::Vec2{0, -60}));
    EXPECT_EQ(form(*portrait).offsetMin(), (engine::Vec2{0, 0}));
}

// Extra asset fields for the panel, and whether they should make its buttons grow in and pulse.
struct EntranceCase {
    const char* extra;
    bool animated;
};

class ButtonEntranceTest : public PanelManagerTest, public ::testing::WithParamInterface<EntranceCase> {};

TEST_P(ButtonEntranceTest, ListedButtonsGrowInOnGameTimeThenPulse) {
    engine().assets().addMemoryAsset("UI/ProbePanel", "json", panelAsset("ProbePanel", GetParam().extra));
    ProbePanel* panel = ui().ShowPanel<ProbePanel>();
    frames(1);
    GameObject* a = panel->gameObject().findPath("Form/a");
    // With the flag off or no buttons listed, the buttons keep their full size and get no pulse
    // component, even after two seconds.
    if (!GetParam().animated) {
        run(2);
        EXPECT_EQ(a->transform().localScale().x, 1);
        EXPECT_EQ(a->getComponent<ButtonAnime>(), nullptr);
        return;
    }
    EXPECT_EQ(a->transform().localScale().x, 0);
    // With a fadeTime of 0.5 the entrance is still running at about 0.45 seconds, and the pulse is
    // added only when it ends. Starting both at once would have two animations writing the same
    // scale.
    run(0.45);
    EXPECT_EQ(a->getComponent<ButtonAnime>(), nullptr);
    run(0.1);
    ASSERT_NE(a->getComponent<ButtonAnime>(), nullptr);
    run(0.3);
    EXPECT_GT(a->transform().localScale().x, 1.05f);  // pulsing towards 1.15
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonEntranceTest,
    ::testing::Values(EntranceCase{R"(, "OpenButtnAnime": true, "fadeTime": 0.5, "buttons": ["@Form/a", "@Form/b"])", true},
                      EntranceCase{R"(, "OpenButtnAnime": false, "buttons": ["@Form/a", "@Form/b"])", false},
                      EntranceCase{R"(, "OpenButtnAnime": true, "buttons": [])", false}));

// The default asset lists no buttons, so the panel adds no pulse itself and the two added here are
// the only ones. Pressing a must stop b as well, which shows that the hold is shared between them.
TEST_F(PanelManagerTest, PressingOnePulsingButtonHoldsEveryPulseUntilReleased) {
    ProbePanel* panel = ui().ShowPanel<ProbePanel>();
    frames(1);
    auto* a = &panel->gameObject().findPath("Form/a")->addComponent<ButtonAnime>();
    auto* b = &panel->gameObject().findPath("Form/b")->addComponent<ButtonAnime>();
    run(0.1);
    a->onPointerDown({});
    run(0.3);
    // Sampled while a is held. Any drift over the next 0.2 seconds would mean that b is still
    // pulsing; after the release its scale must move again.
    const float held = b->transform().localScale().x;
    run(0.2);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, held);
    EXPECT_NEAR(a->transform().localScale().x, 1, 1e-3);  // bounced back to its base
    a->onPointerUp({});
    run(0.1);
    EXPECT_NE(b->transform().localScale().x, held);
}

}  // namespace
