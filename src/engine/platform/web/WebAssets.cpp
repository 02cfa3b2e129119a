// Assets served beside the program that arrive after the start: the engine
// learns their paths from the page's list, and the page hands over their
// bytes once fetched (WebModule.pre.js).
#include "engine/platform/web/WebAssets.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

EM_JS(char*, laterAssetPaths, (), {
    return allocateUTF8(truckLaterAssets.map(function (asset) { return asset[0]; }).join('\n'));
});

}  // namespace

void expectServedAssets(AssetStore& store) {
    char* paths = laterAssetPaths();
    std::istringstream lines(paths ? paths : "");
    std::free(paths);
    for (std::string path; std::getline(lines, path);)
        if (!path.empty()) store.expectLater(path);
}

}  // namespace engine

// The bytes of an asset the page fetched; ignored before the engine exists.
extern "C" EMSCRIPTEN_KEEPALIVE void truck_add_asset(const char* path, const char* ext, const unsigned char* data,
                                                     int size) {
    if (!engine::Engine::exists() || size < 0) return;
    engine::AssetStore::current().addMemoryAsset(path, ext, std::string(reinterpret_cast<const char*>(data),
                                                                              static_cast<std::size_t>(size)));
}
