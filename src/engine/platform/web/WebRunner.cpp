#include "engine/platform/web/WebRunner.h"

#include <emscripten.h>
#include <emscripten/console.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/platform/web/WebAssets.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/platform/web/WindowUrlOpener.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// Then what the first frame did not need comes (WebModule.pre.js).
EM_JS(void, reportFirstFrame, (), {
    if (Module['onFirstFrame']) Module['onFirstFrame']();
    truckFetchLaterAssets();
});

struct Running {
    std::unique_ptr<WebCanvas> canvas;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Renderer> renderer;
    double lastSeconds = 0;
    bool picturesReady = false;
    bool shown = false;
    std::string requestedScene;  // the last scene load asked for
    std::string drawnScene;      // the scene of the last drawn frame
};

Running* running = nullptr;  // as long as the page

EM_JS(bool, picturesReady, (), { return !!Module['truckPicturesReady']; });

// The page calls draw (a function's table index) when the served pictures
// are decoded (WebModule.pre.js).
EM_JS(void, drawWhenPicturesDecoded, (std::intptr_t draw), {
    Module['truckPicturesDecoded'] = function () { wasmTable.get(draw)(); };
});

// What the last drawn frame cost, for bench/web: its draw calls and the
// milliseconds of the game's work (update and draw) in it.
EM_JS(void, reportFrameCost, (int drawCalls, double workMs), {
    Module['truckFrameCost'] = {drawCalls : drawCalls, workMs : workMs};
});

// Scene changes as the page's milestones, so bench/web can time a scene
// from the frame that asks for it to its first drawn frame: "scene
// requested: NAME", "scene loaded: NAME" (built and started) and "scene
// drawn: NAME".
void reportSceneRequest(SceneSystem& scenes) {
    const std::string_view pending = scenes.pendingSceneName();
    if (pending.empty() || pending == running->requestedScene) return;
    running->requestedScene = pending;
    platform::reportMilestone(("scene requested: " + running->requestedScene).c_str());
}

void reportSceneDrawn(SceneSystem& scenes) {
    const std::string& active = scenes.active().name();
    if (active == running->drawnScene) return;
    running->drawnScene = active;
    platform::reportMilestone(("scene drawn: " + active).c_str());
}

void frame() {
    const double now = emscripten_get_now() / 1000.0;
    SceneSystem& scenes = running->engine->scenes();
    running->engine->tick(now - running->lastSeconds);
    running->lastSeconds = now;
    reportSceneRequest(scenes);
    // Drawn once the atlas is decoded; asked of the page until it is. The
    // texts' glyphs are drawn meanwhile.
    if (!running->picturesReady && !(running->picturesReady = picturesReady())) {
        running->renderer->prepare();
        return;
    }
    running->renderer->render();
    reportSceneDrawn(scenes);
    reportFrameCost(running->renderer->stats().drawCalls, emscripten_get_now() - now * 1000.0);
    if (!running->shown) {
        running->shown = true;
        reportFirstFrame();
    }
}

// The browser's console takes whole lines: written straight to it, a line
// skips the C library's formatting and its terminal, which takes a character
// at a time (the dearest part of the logging in the first frames).
void logToBrowserConsole() {
    Log::setConsoleEnabled(false);
    Log::addSink([](LogLevel level, std::string_view text) {
        const std::string line = std::string("[") + logLevelName(level) + "] " + std::string(text);
        if (level == LogLevel::Info) _emscripten_out(line.c_str());
        else _emscripten_err(line.c_str());
    });
}

void firstFrameOnceDecoded() {
    if (!running->shown) frame();
}

}  // namespace

bool WebRunner::start(const Function<void(Engine&)>& setUp) {
    logToBrowserConsole();
    auto canvas = WebCanvas::open("#canvas");
    if (!canvas) return false;
    running = new Running{std::move(canvas), std::make_unique<Engine>(platform::withMachineDefaults()), std::make_unique<Renderer>()};
    Engine& engine = *running->engine;
    engine.scenes().sceneLoaded.subscribe([](Scene& scene, LoadSceneMode) {
        running->requestedScene.clear();  // the same scene may be asked for again
        platform::reportMilestone(("scene loaded: " + scene.name()).c_str());
    });
    expectServedAssets(AssetStore::current());
    Screen::setSize(running->canvas->width(), running->canvas->height());
    engine.service<AudioSystem>().useBackend(OpenAlBackend::openOnFirstSound());
    engine.service<UrlOpener>().useBackend(std::make_unique<WindowUrlOpener>());
    setUp(engine);
    running->lastSeconds = emscripten_get_now() / 1000.0;
    drawWhenPicturesDecoded(reinterpret_cast<std::intptr_t>(&firstFrameOnceDecoded));
    frame();  // the first picture now, not an animation frame later
    emscripten_set_main_loop(frame, 0, false);
    return true;
}

}  // namespace engine
