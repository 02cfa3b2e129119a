// A tour of the engine without the game: a scene built in code, a component
// that moves, a timed call, a waiting routine, a message and the store.
#include <cstdio>
#include <filesystem>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/KeyValueStore.h"

using namespace engine;

namespace {

// Moves along x at 10 units per second of game time, while a repeating call, a routine and a
// message handler run beside it.
class Truck : public Component {
protected:
    void start() override {
        Log::info("truck: engine started");
        invokeRepeating("Odometer", 1, 1, [this] {
            Log::info("truck: odometer " + std::to_string(static_cast<int>(transform().position().x)) + " m");
        });
        startRoutine(honkLater());
        onMessage("refuel", [](const std::string& litres) { Log::info("truck: refuelled " + litres + " l"); });
    }
    void update() override { transform().translate({speed_ * Time::deltaTime(), 0, 0}); }

private:
    // The first wait runs on game time and the second on real time, so halving the time scale
    // between them does not stretch the half second. From that change on, update moves the truck
    // about 5 units per real second instead of 10.
    Routine honkLater() {
        co_await WaitForSeconds{1.5f};
        Log::info("truck: honk (1.5 s of game time later)");
        Time::setTimeScale(0.5f);
        Log::info("truck: slowing time to 0.5");
        co_await WaitForSecondsRealtime{0.5f};
        Log::info("truck: half a real second later");
    }
    float speed_ = 10;
};

}  // namespace

int main() {
    Log::setConsoleEnabled(false);
    // Added before the engine is built, so lines logged during set-up are printed too; with no
    // engine there is no clock to read and the time shows as 0. The length is passed to printf
    // because a string_view need not end in a null character.
    Log::addSink([](LogLevel level, std::string_view text) {
        std::printf("%7.3f  %-7s %.*s\n", Engine::exists() ? Time::unscaledTime() : 0.0, logLevelName(level),
                    static_cast<int>(text.size()), text.data());
    });
    auto folder = std::filesystem::temp_directory_path() / "truck-engine-demo";
    EngineConfig config;
    config.dataFolder = folder;
    Engine engine(platform::withMachineDefaults(std::move(config)));
    engine.scenes().registerScene("Road", [](Scene&) {
        GameObject::create("Truck").addComponent<Truck>();
    });
    // Subscribed before loadScene, so that the load below is reported as well.
    engine.scenes().sceneLoaded.subscribe([](Scene& s, LoadSceneMode) { Log::info("scene loaded: " + s.name()); });
    engine.scenes().loadScene("Road");

    HeadlessDriver driver(engine);
    driver.run(2.0);
    // The handler is registered in Truck::start, so the scene has to have run before this is sent.
    engine.messages().send("Truck", "refuel", "40");
    driver.run(1.0);

    // The data folder has a fixed name and is not cleared here, so the count carries on from the
    // last run while the folder survives.
    const int runs = Prefs::getInt("demoRuns") + 1;
    Prefs::setInt("demoRuns", runs);
    Prefs::save();
    std::printf("frames: %lld, game time %.2f s, real time %.2f s, demo runs stored in %s: %d\n",
                static_cast<long long>(engine.time().frameCount), engine.time().time, engine.time().unscaledTime,
                KeyValueStore::current().file().c_str(), runs);
    return 0;
}
