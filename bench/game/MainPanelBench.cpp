// The main panel's idle frame, headless: the stamina refill check, the
// pulsing play buttons, no input, in the main scene of a returning player.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/platform/HostBinding.h"
#include "engine/platform/ScriptedHost.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/host/ScriptedAnswers.h"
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
    Log::setConsoleEnabled(false);
    const auto data = std::filesystem::temp_directory_path() / "truck-bench-main-panel";
    std::filesystem::remove_all(data);
    EngineConfig config;
    config.dataFolder = data;
    config.clock = std::make_unique<ManualClock>();
    Engine engine(std::move(config));
    game::ScriptedAnswers::defaults(HostBinding::current().install<ScriptedHost>());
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
    std::filesystem::remove_all(data);
}
BENCHMARK(MainPanelIdleFrame);

}  // namespace
