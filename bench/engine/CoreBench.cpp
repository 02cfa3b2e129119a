// Frame cost of the engine core and prefab instantiation.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

struct Spinner : Component {
    float speed = 90;
    void update() override { transform().rotate({0, 0, speed * Time::deltaTime()}); }
    static void fields(FieldSet<Spinner>& f) { f.field("speed", &Spinner::speed); }
};
ENGINE_REGISTER_COMPONENT(Spinner);

std::unique_ptr<Engine> makeEngine() {
    Log::setConsoleEnabled(false);
    EngineConfig config;
    config.dataFolder = std::filesystem::temp_directory_path() / "truck-bench";
    config.clock = std::make_unique<ManualClock>();
    return std::make_unique<Engine>(std::move(config));
}

void FrameWith1000UpdatingObjects(benchmark::State& state) {
    auto engine = makeEngine();
    for (int i = 0; i < 1000; ++i) GameObject::create("Object" + std::to_string(i)).addComponent<Spinner>();
    engine->tick(1.0 / 60);
    for (auto _ : state) engine->tick(1.0 / 60);
}
BENCHMARK(FrameWith1000UpdatingObjects);

// The engine's own share: the same frame with updates that do nothing.
struct Idle : Component {
    void update() override { benchmark::ClobberMemory(); }
};

void FrameWith1000IdleObjects(benchmark::State& state) {
    auto engine = makeEngine();
    for (int i = 0; i < 1000; ++i) GameObject::create("Object" + std::to_string(i)).addComponent<Idle>();
    engine->tick(1.0 / 60);
    for (auto _ : state) engine->tick(1.0 / 60);
}
BENCHMARK(FrameWith1000IdleObjects);

// A panel of 200 objects: a form with 10 rows of 19 buttons and labels.
std::string panelJson() {
    std::string rows;
    for (int r = 0; r < 10; ++r) {
        std::string items;
        for (int i = 0; i < 19; ++i)
            items += std::string(i ? "," : "") + R"({"name":"btn)" + std::to_string(r * 19 + i) +
                     R"(","transform":{"position":[1,2,0]},"components":[{"type":"Spinner","speed":5}]})";
        rows += std::string(r ? "," : "") + R"({"name":"row)" + std::to_string(r) + R"(","children":[)" + items + "]}";
    }
    return R"({"name":"Panel","children":[{"name":"Form","children":[)" + rows + "]}]}";
}

void InstantiatePanelOf200Objects(benchmark::State& state) {
    auto engine = makeEngine();
    AssetStore::current().addMemoryAsset("UI/BenchPanel", "json", panelJson());
    auto prefab = Resources::load<Prefab>("UI/BenchPanel");
    for (auto _ : state) {
        GameObject& panel = prefab->instantiate();
        benchmark::DoNotOptimize(&panel);
        state.PauseTiming();
        destroy(&panel);
        engine->flushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiatePanelOf200Objects);

}  // namespace
