// Levels of the level scene in the window under Xvfb: the chosen vehicle on
// the ground with the heads-up bar, the driving buttons and the instruction;
// the screenshots are kept (TRUCK_SCREENSHOTS).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "DevHost.h"
#include "DevOverlay.h"
#include "EngineFixture.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/desktop/DesktopRunner.h"
#include "engine/platform/desktop/Screenshot.h"
#include "game/level/GameManager.h"
#include "game/progress/BrawnManager.h"

#include <GLFW/glfw3.h>

namespace {

std::filesystem::path screenshotFolder() {
    const char* dir = std::getenv("TRUCK_SCREENSHOTS");
    return dir && *dir ? dir : std::filesystem::temp_directory_path();
}

struct Shot {
    int level;
    int vehicle;
    double drive;  // seconds with the gas held before the picture
    bool steeringWheel = false;
};

class LevelSceneSmokeTest : public ::testing::TestWithParam<Shot> {};

TEST_P(LevelSceneSmokeTest, DrawsTheLevelWithItsVehicleAndControls) {
    const Shot shot = GetParam();
    testing_support::TempFolder data;
    engine::EngineConfig config;
    config.dataFolder = data.path();
    auto runner = engine::DesktopRunner::open({.title = "level", .width = 1280, .height = 720}, std::move(config));
    ASSERT_TRUE(runner) << "no window: run under xvfb-run";
    auto& overlay = desktop::DevOverlay::create();
    engine::HostBinding::current().install<desktop::DevHost>(desktop::DevHost::Settings{}, overlay);
    game::BrawnManager::Instance().tempLevelId = shot.level;
    game::GameManager::Instance().CurrentPlayer = shot.vehicle;
    game::GameManager::Instance().steeringControl = shot.steeringWheel;
    game::GameManager::Instance().arrowControl = !shot.steeringWheel;
    runner->engine().scenes().loadScene("Gameplay");
    auto framesFor = [&](double seconds) {
        for (const double until = glfwGetTime() + seconds; glfwGetTime() < until;) {
            runner->frame();
            runner->present();
        }
    };
    framesFor(1);
    engine::InputSystem::current().queueKey(engine::Key::W, true);
    framesFor(shot.drive);
    engine::InputSystem::current().queueKey(engine::Key::W, false);
    runner->frame();
    const engine::Pixels pixels = runner->capture();
    EXPECT_TRUE(engine::writePng(pixels, screenshotFolder() / ("level-" + std::to_string(shot.level) + ".png")));
    // Not an empty sky: the lower half shows ground, road or vehicle, not one flat colour.
    const std::uint8_t* left = pixels.at(pixels.width / 4, pixels.height * 3 / 4);
    const std::uint8_t* centre = pixels.at(pixels.width / 2, pixels.height * 3 / 5);
    EXPECT_NE(std::to_string(left[0]) + "," + std::to_string(left[1]) + "," + std::to_string(left[2]),
              std::to_string(centre[0]) + "," + std::to_string(centre[1]) + "," + std::to_string(centre[2]));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSceneSmokeTest,
                         testing::Values(Shot{1, 0, 0.5}, Shot{4, 3, 1.0}, Shot{5, 2, 0.5}, Shot{6, 1, 0.8, true},
                                         Shot{10, 4, 0.3}),
                         [](const testing::TestParamInfo<Shot>& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
