// The desktop window under Xvfb: the probe scene is drawn through the window's
// GL context and read back; the screenshot is kept (TRUCK_SCREENSHOTS).
#include <gtest/gtest.h>

#include <cstdlib>

#include "EngineFixture.h"
#include "ProbeScene.h"
#include "engine/platform/desktop/DesktopRunner.h"
#include "engine/platform/desktop/FramebufferCapture.h"
#include "engine/ui/Screen.h"

#include <GLFW/glfw3.h>

namespace {

constexpr int kWidth = 960, kHeight = 540;

std::filesystem::path screenshotFolder() {
    const char* dir = std::getenv("TRUCK_SCREENSHOTS");
    return dir && *dir ? dir : std::filesystem::temp_directory_path();
}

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
        auto& window = runner_->window();
        engine::Pixels pixels = engine::readFramebuffer(window.framebufferWidth(), window.framebufferHeight());
        EXPECT_TRUE(engine::writePng(pixels, screenshotFolder() / (std::string(name) + ".png")));
        return pixels;
    }

    testing_support::TempFolder data_;
    std::unique_ptr<engine::DesktopRunner> runner_;
};

TEST_F(DesktopSmokeTest, DrawsTheProbeSceneIntoTheWindow) {
    const engine::Pixels pixels = drawAndCapture("desktop-probe");
    ASSERT_EQ(pixels.width, kWidth);
    ASSERT_EQ(pixels.height, kHeight);
    // The corner holds no widget: the background colour.
    const std::uint8_t* corner = pixels.at(5, 5);
    EXPECT_NEAR(corner[0], 41, 2);
    EXPECT_NEAR(corner[1], 51, 2);
    EXPECT_NEAR(corner[2], 69, 2);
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

}  // namespace
