// The main panel's idle frame, headless: the stamina refill check, the
// pulsing play buttons, no input, in the main scene of a returning player.
#include <benchmark/benchmark.h>

#include "GameBenchEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/ui/UIManagerK.h"

using namespace engine;

namespace {

bool mainPanelAlone() {
    auto* ui = game::UIManagerK::existing();
    if (!ui) return false;
    auto states = ui->panelStates();
    return states.size() == 1 && states[0].name == "MainPanel" && states[0].state == game::UIManagerK::PanelState::Shown;
}

void MainPanelIdleFrame(benchmark::State& state) {
    GameBenchEngine bench("truck-bench-main-panel");
    Engine& engine = *bench.engine;
    Prefs::setString("Agree to the privacy policy", "Agreed");
    Prefs::setInt("FirstTestValue", 1);
    Prefs::setInt("TestBrawns", 7);  // below the cap: the countdown runs
    HeadlessDriver driver(engine);
    engine.scenes().loadScene(0);
    for (int i = 0; i < 60 * 20 && !mainPanelAlone(); ++i) driver.frames(1);
    if (!mainPanelAlone()) {
        state.SkipWithError("the main panel did not come up");
        return;
    }
    driver.frames(120);  // fade-in and button entrance done: only the pulse moves
    for (auto _ : state) driver.frames(1);
}
BENCHMARK(MainPanelIdleFrame);

}  // namespace
