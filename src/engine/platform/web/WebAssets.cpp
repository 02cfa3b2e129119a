// Assets served beside the program that arrive after the start: the engine
// learns their paths from the page's list, and the page hands over their
// bytes once fetched (WebModule.pre.js).
#include "engine/platform/web/WebAssets.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

EM_JS(char*, laterAssetPaths, (), {
    return allocateUTF8(truckLaterAssetPaths().join('\n'));
});

}  // namespace

void expectServedAssets(AssetStore& store) {
    char* paths = laterAssetPaths();
    const std::string lines = paths ? paths : "";
    std::free(paths);
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        if (end > start) store.expectLater(lines.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace engine

// The bytes of an asset the page fetched; ignored before the engine exists.
extern "C" EMSCRIPTEN_KEEPALIVE void truck_add_asset(const char* path, const char* ext, const unsigned char* data,
                                                     int size) {
    if (!engine::Engine::exists() || size < 0) return;
    engine::AssetStore::current().addMemoryAsset(path, ext, std::string(reinterpret_cast<const char*>(data),
                                                                              static_cast<std::size_t>(size)));
}
