// Drawn frames of the screens in FrameCases, each measured three ways:
//   Headless  Engine::tick alone (what the headless benchmarks see);
//   Cpu       the tick and the renderer's CPU side: collecting the scene and
//             the UI, batching, text with the real font;
//   Gl        the tick and Renderer::render with its GL calls, on Mesa's
//             software EGL. Only the calls are timed: the driver finishes
//             drawing outside the measurement, which a GPU does in parallel.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <chrono>
#include <memory>
#include <string>

#include "BenchEngine.h"
#include "FrameCases.h"
#include "engine/platform/offscreen/OffscreenGl.h"
#include "engine/render/FrameCollector.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr double kFrame = 1.0 / 60;

std::unique_ptr<Engine> startCase(const bench::FrameCase& c) {
    auto engine = bench::makeEngine();
    Screen::setSize(kWidth, kHeight);
    c.setUp();
    return engine;
}

void headless(benchmark::State& state, const bench::FrameCase& c) {
    auto engine = startCase(c);
    for (auto _ : state) engine->tick(kFrame);
}

void cpu(benchmark::State& state, const bench::FrameCase& c) {
    auto engine = startCase(c);
    FrameCollector frame;
    frame.collect(kWidth, kHeight);
    for (auto _ : state) {
        engine->tick(kFrame);
        frame.collect(kWidth, kHeight);
        benchmark::DoNotOptimize(frame.uiBatches().data());
    }
}

void gl(benchmark::State& state, const bench::FrameCase& c) {
    // One context for the process: EGL displays live as long as it does.
    static OffscreenGl context(kWidth, kHeight);
    if (!context.error().empty()) {
        state.SkipWithError(context.error().c_str());
        return;
    }
    auto engine = startCase(c);
    Renderer renderer;
    renderer.render();
    glFinish();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine->tick(kFrame);
        renderer.render();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        glFinish();
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
}

const bool registered = [] {
    for (const bench::FrameCase& c : bench::frameCases()) {
        const std::string name = std::string("Frame/") + c.name;
        benchmark::RegisterBenchmark((name + "/Headless").c_str(), headless, c);
        benchmark::RegisterBenchmark((name + "/Cpu").c_str(), cpu, c);
        benchmark::RegisterBenchmark((name + "/Gl").c_str(), gl, c)->UseManualTime();
    }
    return true;
}();

}  // namespace
