// The browser tests' probe: the page and engine of the game with the probe
// scene instead of the game's scenes.
#include "ProbeScene.h"
#include "engine/core/Engine.h"
#include "engine/platform/web/WebRunner.h"

int main() {
    const bool started = engine::WebRunner::start([](engine::Engine& engine) {
        probe::registerProbeScene(engine);
        engine.scenes().loadScene(probe::kSceneName);
    });
    return started ? 0 : 1;
}
