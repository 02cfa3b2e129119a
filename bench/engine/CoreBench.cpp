// Frame cost of the engine core and prefab instantiation.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchEngine.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

struct Spinner : Component {
    float speed = 90;
    void update() override { transform().rotate({0, 0, speed * Time::deltaTime()}); }
};

void FrameWith1000UpdatingObjects(benchmark::State& state) {
    auto engine = bench::makeEngine();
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
    auto engine = bench::makeEngine();
    for (int i = 0; i < 1000; ++i) GameObject::create("Object" + std::to_string(i)).addComponent<Idle>();
    engine->tick(1.0 / 60);
    for (auto _ : state) engine->tick(1.0 / 60);
}
BENCHMARK(FrameWith1000IdleObjects);

// A UI panel as the game's prefabs build them: 100 buttons, each a layout
// rectangle with an image and a button, holding a label with a text; 201
// objects. Flat: the buttons side by side under the panel. Deep: ten chains
// of ten buttons, each inside the one before (depth 10).
std::string buttonJson(int index, const std::string& inner) {
    const std::string i = std::to_string(index);
    return R"({"name":"levelButtons)" + i + R"(","rect":{"anchoredPosition":[)" + std::to_string(index % 10 * 12) +
           R"(,4],"size":[160,90]},"components":[{"type":"Image"},{"type":"Button"}],"children":[)" +
           R"({"name":"Label","rect":{"size":[150,60]},"components":[{"type":"Text","text":"第)" + i +
           R"(关","size":40}]})" + inner + "]}";
}

std::string panelJson(bool deep) {
    std::string buttons;
    for (int chain = 0; chain < 10; ++chain) {
        std::string nested;  // the innermost button first
        for (int level = 9; level >= 0; --level) {
            const std::string button = buttonJson(chain * 10 + level, deep && !nested.empty() ? "," + nested : "");
            nested = deep || nested.empty() ? button : button + "," + nested;
        }
        buttons += (chain ? "," : "") + nested;
    }
    return R"({"name":"Panel","rect":{"size":[1920,1080]},"components":[{"type":"Image"}],"children":[)" + buttons + "]}";
}

// Instantiating the panel and destroying it again, as opening and closing a
// menu costs.
void InstantiateAndDestroyPanelOf200Widgets(benchmark::State& state) {
    auto engine = bench::makeEngine();
    GameObject& canvas = createUiObject("Canvas");
    canvas.addComponent<Canvas>();
    const bool deep = state.range(0) != 0;
    AssetStore::current().addMemoryAsset("UI/BenchPanel", "json", panelJson(deep));
    auto prefab = Resources::load<Prefab>("UI/BenchPanel");
    state.SetLabel(deep ? "depth 10" : "flat");
    for (auto _ : state) {
        GameObject& panel = prefab->instantiate(&canvas);
        benchmark::DoNotOptimize(&panel);
        destroy(&panel);
        engine->flushDestroyed();
    }
}
BENCHMARK(InstantiateAndDestroyPanelOf200Widgets)->ArgName("deep")->Arg(0)->Arg(1);

}  // namespace
