// A level frame headless: level 1 (no countdown) with the chosen truck
// driving in circles (physics, vehicle, level controller,
// driving input, the chase camera and the heads-up bar), so the level
// neither ends nor slows down while it is measured.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/HostBinding.h"
#include "engine/platform/ScriptedHost.h"
#include "game/host/ScriptedAnswers.h"
#include "game/level/GameManager.h"
#include "game/progress/BrawnManager.h"

using namespace engine;

namespace {

void LevelDrivingFrame(benchmark::State& state) {
    Log::setConsoleEnabled(false);
    const auto data = std::filesystem::temp_directory_path() / "truck-bench-level";
    std::filesystem::remove_all(data);
    EngineConfig config;
    config.dataFolder = data;
    config.clock = std::make_unique<ManualClock>();
    Engine engine(std::move(config));
    game::ScriptedAnswers::defaults(HostBinding::current().install<ScriptedHost>());
    HeadlessDriver driver(engine);
    game::BrawnManager::Instance().tempLevelId = 1;
    game::GameManager::Instance().CurrentPlayer = 3;
    engine.scenes().loadScene("Gameplay");
    driver.frames(30);  // settled on its springs
    InputSystem::current().queueKey(Key::W, true);
    InputSystem::current().queueKey(Key::D, true);
    driver.frames(30);
    engine::GameObject* truck = engine::GameObject::find("Truck");
    if (SceneManager::activeScene().name() != "Gameplay" || !truck) {
        state.SkipWithError("the level did not come up with its truck");
        return;
    }
    for (auto _ : state) driver.frames(1);
    state.counters["timeScale"] = Time::timeScale();  // 1: still playing
    std::filesystem::remove_all(data);
}
BENCHMARK(LevelDrivingFrame);

}  // namespace
