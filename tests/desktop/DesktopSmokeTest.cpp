// The desktop window under Xvfb: the probe scene, and the game itself up to
// its main panel, drawn through the window's GL context and read back; the
// screenshots are kept (TRUCK_SCREENSHOTS).
#include <gtest/gtest.h>

#include <cstdlib>

#include "DevHost.h"
#include "DevOverlay.h"
#include "EngineFixture.h"
#include "ProbeScene.h"
#include "ReferenceImage.h"
#include "engine/platform/desktop/DesktopRunner.h"
#include "engine/platform/desktop/Screenshot.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/ui/Screen.h"
#include "game/ui/UIManagerK.h"

#include <GLFW/glfw3.h>

namespace {

using testing_support::screenshotFolder;

constexpr int kWidth = 960, kHeight = 540;

class DesktopSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineConfig config;
        config.dataFolder = data_.path();
        runner_ = engine::DesktopRunner::open({.title = "probe", .width = kWidth, .height = kHeight}, std::move(config));
        ASSERT_TRUE(runner_) << "no window: run under xvfb-run";
        probe::registerProbeScene(runner_->engine());
        runner_->engine().scenes().loadScene(probe::kSceneName);
    }

    // A few frames, the last one read back before it is shown.
    engine::Pixels drawAndCapture(const char* name) {
        for (int i = 0; i < 3; ++i) {
            runner_->frame();
            runner_->present();
        }
        runner_->frame();
        engine::Pixels pixels = runner_->capture();
        EXPECT_TRUE(engine::writePng(pixels, screenshotFolder() / (std::string(name) + ".png")));
        return pixels;
    }

    testing_support::TempFolder data_;
    std::unique_ptr<engine::DesktopRunner> runner_;
};

// A point of a block, at fractions of it from its top-left corner.
std::pair<int, int> pointIn(const engine::Pixels& p, const probe::Block& b, float fx = 0.5f, float fy = 0.5f) {
    const float x = b.anchorMin.x + (b.anchorMax.x - b.anchorMin.x) * fx;
    const float yUp = b.anchorMax.y - (b.anchorMax.y - b.anchorMin.y) * fy;
    return {static_cast<int>(x * p.width), static_cast<int>((1 - yUp) * p.height)};
}

void expectColour(const engine::Pixels& p, std::pair<int, int> at, engine::Color c, const char* what) {
    const std::uint8_t* px = p.at(at.first, at.second);
    EXPECT_NEAR(px[0], c.r * 255, 3) << what;
    EXPECT_NEAR(px[1], c.g * 255, 3) << what;
    EXPECT_NEAR(px[2], c.b * 255, 3) << what;
}

// Pixels of a block that are nearly white (glyphs drawn on its dark panel).
int whitePixels(const engine::Pixels& p, const probe::Block& b) {
    auto [x0, y0] = pointIn(p, b, 0, 0);
    auto [x1, y1] = pointIn(p, b, 1, 1);
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) count += p.at(x, y)[0] > 200 && p.at(x, y)[1] > 200 && p.at(x, y)[2] > 200;
    return count;
}

TEST_F(DesktopSmokeTest, DrawsTheProbeSceneIntoTheWindow) {
    const engine::Pixels pixels = drawAndCapture("desktop-probe");
    ASSERT_EQ(pixels.width, kWidth);
    ASSERT_EQ(pixels.height, kHeight);
    expectColour(pixels, {5, 5}, {0, 0, 0, 1}, "no camera: a black background");
    for (const probe::Block& b : probe::kBlocks) expectColour(pixels, pointIn(pixels, b), b.color, b.name);
    expectColour(pixels, pointIn(pixels, probe::kButton, 0.03f, 0.5f), probe::kButton.color, "button");
    // Both texts have ink, and only part of their panel is ink.
    for (const probe::Block* panel : {&probe::kEnglishPanel, &probe::kChinesePanel}) {
        const int white = whitePixels(pixels, *panel);
        EXPECT_GT(white, 800) << panel->name;
        EXPECT_LT(white, 20000) << panel->name;
        expectColour(pixels, pointIn(pixels, *panel, 0.02f, 0.5f), panel->color, panel->name);
    }
}

TEST_F(DesktopSmokeTest, TheDevelopmentHostsDialogDrawsOverTheGame) {
    desktop::DevOverlay::create().showVideo("Coins", [] {}, [] {});
    const engine::Pixels pixels = drawAndCapture("desktop-host-video");
    const engine::Color red = probe::kBlocks[0].color;
    // The dim layer (black at 60%) over the game; the dialog's white panel.
    expectColour(pixels, pointIn(pixels, probe::kBlocks[0]), {red.r * 0.4f, red.g * 0.4f, red.b * 0.4f, 1}, "dimmed");
    expectColour(pixels, {static_cast<int>(0.28f * pixels.width), pixels.height / 2}, {1, 1, 1, 1}, "dialog");
}

TEST_F(DesktopSmokeTest, TheScreenFollowsTheWindowSize) {
    EXPECT_EQ(engine::Screen::width(), kWidth);
    EXPECT_EQ(engine::Screen::height(), kHeight);
    glfwSetWindowSize(runner_->window().handle(), 640, 800);
    for (int i = 0; i < 20 && engine::Screen::width() != 640; ++i) runner_->frame();
    EXPECT_EQ(engine::Screen::width(), 640);
    EXPECT_EQ(engine::Screen::height(), 800);
    const engine::Pixels pixels = drawAndCapture("desktop-probe-resized");
    EXPECT_EQ(pixels.width, 640);
}

TEST(DesktopGameSmokeTest, AReturningPlayerReachesTheMainPanelInTheWindow) {
    testing_support::TempFolder data;
    ASSERT_TRUE(engine::writeFileAtomically(data.path() / "prefs.json",
                                            R"({"Agree to the privacy policy": {"type": "string", "value": "Agreed"},
                                                "FirstTestValue": {"type": "int", "value": 1}})"));
    engine::EngineConfig config;
    config.dataFolder = data.path();
    auto runner = engine::DesktopRunner::open({.title = "game", .width = kWidth, .height = kHeight}, std::move(config));
    ASSERT_TRUE(runner) << "no window: run under xvfb-run";
    auto& overlay = desktop::DevOverlay::create();
    engine::HostBinding::current().install<desktop::DevHost>(desktop::DevHost::Settings{}, overlay);
    runner->engine().scenes().loadScene(0);
    auto mainPanelAlone = [] {
        auto* ui = game::UIManagerK::existing();
        if (!ui) return false;
        auto states = ui->panelStates();
        return states.size() == 1 && states[0].name == "MainPanel" && states[0].state == game::UIManagerK::PanelState::Shown;
    };
    // Real time drives the window: the health advice and the start bar take about five seconds.
    const double until = glfwGetTime() + 30;
    while (!mainPanelAlone() && glfwGetTime() < until) {
        runner->frame();
        runner->present();
    }
    ASSERT_TRUE(mainPanelAlone());
    for (const double settled = glfwGetTime() + 1.5; glfwGetTime() < settled;) {  // its fade-in
        runner->frame();
        runner->present();
    }
    runner->frame();
    const engine::Pixels pixels = runner->capture();
    EXPECT_TRUE(engine::writePng(pixels, screenshotFolder() / "desktop-main-panel.png"));
    // The play button: orange, at the bottom left of the centre (right of its label).
    const std::uint8_t* play = pixels.at(pixels.width * (960 - 290 + 200) / 1920, pixels.height * (1080 - 56 - 60) / 1080);
    EXPECT_GT(play[0], 200);
    EXPECT_GT(play[1], 100);
    EXPECT_LT(play[1], 200);
    EXPECT_LT(play[2], 100);
}

}  // namespace
