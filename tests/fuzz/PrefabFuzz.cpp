// Arbitrary prefab and panel files as the game instantiates them: the input
// is the asset at a resource path, instantiated into the main scene with
// every component the game registers, run for two frames and destroyed.
// A crash or a sanitizer report ends the run; errors in the log are the
// expected answer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"

namespace {

constexpr const char* kPath = "UI/FuzzPanel";
constexpr int kFramesToMainPanel = 6 * 60;

struct Game {
    Game() {
        fuzz.loadFirstScene();
        fuzz.frames(kFramesToMainPanel);
    }
    fuzz::FuzzGame fuzz{"prefab"};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    engine::AssetStore& assets = engine::AssetStore::current();
    assets.addMemoryAsset(kPath, "json", std::string(reinterpret_cast<const char*>(data), size));
    assets.clearCache();
    // The prefab's own components may destroy it first.
    const engine::Ref<engine::GameObject> made = engine::instantiate(kPath);
    game.fuzz.frames(1);
    if (made) engine::destroy(made.get());
    game.fuzz.frames(1);
    game.fuzz.host->clearCalls();
    return 0;
}
