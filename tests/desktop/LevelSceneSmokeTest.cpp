// Levels of the level scene in the window under Xvfb: the chosen vehicle on
// the ground with the heads-up bar, the driving buttons and the instruction;
// the screenshots are kept (TRUCK_SCREENSHOTS).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "DevHost.h"
#include "DevOverlay.h"
#include "EngineFixture.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/desktop/DesktopRunner.h"
#include "engine/platform/desktop/Screenshot.h"
#include "engine/core/GameObject.h"
#include "game/input/TouchButton.h"
#include "game/level/GameManager.h"
#include "game/level/GameScene.h"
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

// The level scene in a 1280 x 720 window with the development host.
struct LevelWindow {
    testing_support::TempFolder data;
    std::unique_ptr<engine::DesktopRunner> runner;

    bool open(int level, int vehicle, bool steeringWheel) {
        engine::EngineConfig config;
        config.dataFolder = data.path();
        runner = engine::DesktopRunner::open({.title = "level", .width = 1280, .height = 720}, std::move(config));
        if (!runner) return false;
        auto& overlay = desktop::DevOverlay::create();
        engine::HostBinding::current().install<desktop::DevHost>(desktop::DevHost::Settings{}, overlay);
        game::BrawnManager::Instance().tempLevelId = level;
        game::GameManager::Instance().CurrentPlayer = vehicle;
        game::GameManager::Instance().steeringControl = steeringWheel;
        game::GameManager::Instance().arrowControl = !steeringWheel;
        runner->engine().scenes().loadScene("Gameplay");
        return true;
    }
    void framesFor(double seconds) {
        for (const double until = glfwGetTime() + seconds; glfwGetTime() < until;) {
            runner->frame();
            runner->present();
        }
    }
};

class LevelSceneSmokeTest : public ::testing::TestWithParam<Shot> {};

TEST_P(LevelSceneSmokeTest, DrawsTheLevelWithItsVehicleAndControls) {
    const Shot shot = GetParam();
    LevelWindow window;
    ASSERT_TRUE(window.open(shot.level, shot.vehicle, shot.steeringWheel)) << "no window: run under xvfb-run";
    auto& runner = window.runner;
    auto framesFor = [&](double seconds) { window.framesFor(seconds); };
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

// A drive in level 1 under two fingers, the README's sequence: standing at
// the start, off on the gas, gas and left held together, then the left
// finger lifts and the brake is held with the gas.
TEST(LevelDriveSequence, TwoFingersDriveTheTruckOffToTheLeft) {
    LevelWindow window;
    ASSERT_TRUE(window.open(1, 0, false)) << "no window: run under xvfb-run";
    window.framesFor(1);
    auto* controller = engine::GameObject::find("GameController");
    ASSERT_TRUE(controller);
    auto& scene = *controller->getComponent<game::GameScene>();
    const engine::Transform& truck = scene.player->transform();
    // Degrees clockwise from the street (+z), seen from above.
    auto heading = [&] {
        const engine::Vec3 ahead = truck.rotation().rotate({0, 0, 1});
        return std::atan2(ahead.x, ahead.z) * engine::kRadToDeg;
    };
    auto& input = engine::InputSystem::current();
    auto finger = [&](engine::TouchAction action, int id, game::TouchButton& button) {
        input.queueTouch(action, id, button.buttonTransform->screenCenter());
    };
    auto shoot = [&](int frame) {
        window.runner->frame();
        EXPECT_TRUE(engine::writePng(window.runner->capture(),
                                     screenshotFolder() / ("drive-" + std::to_string(frame) + ".png")));
    };
    const engine::Vec3 start = truck.position();
    shoot(1);
    finger(engine::TouchAction::Down, 1, *scene.gasBtn);
    window.framesFor(1.5);
    shoot(2);
    const float straight = heading();
    EXPECT_GT(truck.position().z - start.z, 3);
    finger(engine::TouchAction::Down, 2, *scene.leftBtn);
    window.framesFor(0.7);
    shoot(3);
    const float left = heading();
    EXPECT_LT(left, straight - 5);
    finger(engine::TouchAction::Up, 2, *scene.leftBtn);
    finger(engine::TouchAction::Down, 3, *scene.brakeBtn);
    window.framesFor(0.5);
    shoot(4);
    EXPECT_EQ(scene.inputs.steering, 0);
    EXPECT_EQ(scene.inputs.brake, 1);
    EXPECT_EQ(scene.inputs.throttle, 1);  // the gas finger held on throughout
}

}  // namespace
