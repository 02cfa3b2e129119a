// A 200-widget panel per frame, headless: its layout, a pointer ray-cast and
// the pulsing tweens of its buttons, as a menu screen costs the engine
// before anything is drawn (frame_bench adds the drawing).
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchEngine.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

void PanelOf200WidgetsFrame(benchmark::State& state) {
    auto engine = bench::makeEngine();
    const std::vector<RectTransform*> rects = bench::buildPanelOf200Widgets(5);
    std::vector<RaycastResult> hits;
    engine->tick(1.0 / 60);
    for (auto _ : state) {
        engine->tick(1.0 / 60);
        for (RectTransform* r : rects) benchmark::DoNotOptimize(r->worldCorners());
        raycastAll({960, 540}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(PanelOf200WidgetsFrame);

}  // namespace
