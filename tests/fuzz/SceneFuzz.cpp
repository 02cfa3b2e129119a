// Arbitrary scene files as the scene system loads them: the input stands in
// for a scene of the build list, which is then loaded and run for two
// frames with every component the game registers. A crash or a sanitizer
// report ends the run; errors in the log are the expected answer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneSystem.h"

using fuzz::check;

namespace {

// A scene of the build list whose own file is small: the input replaces it.
constexpr const char* kScene = "LoadScene";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzGame game("scene");
    engine::AssetStore& assets = engine::AssetStore::current();
    assets.addMemoryAsset(std::string("scenes/") + kScene, "json",
                          std::string(reinterpret_cast<const char*>(data), size));
    assets.clearCache();
    check(game.engine->scenes().loadScene(kScene));
    // The load, the start steps, one update.
    game.frames(2);
    return 0;
}
