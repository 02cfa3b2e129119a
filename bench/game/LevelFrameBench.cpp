// A level frame headless: level 1 (no countdown) with the chosen truck
// driving in circles (physics, vehicle, level controller,
// driving input, the chase camera and the heads-up bar), so the level
// neither ends nor slows down while it is measured.
#include <benchmark/benchmark.h>

#include "GameBenchEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/level/GameManager.h"
#include "game/progress/BrawnManager.h"

using namespace engine;

namespace {

void LevelDrivingFrame(benchmark::State& state) {
    GameBenchEngine bench("truck-bench-level");
    Engine& engine = *bench.engine;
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
}
BENCHMARK(LevelDrivingFrame);

}  // namespace
