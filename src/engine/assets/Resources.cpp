/*
 * Holds the table of assets compiled into the program and the store that looks them up by path.
 * Registration fills a global list, which each AssetStore copies into its own map when
 * constructed; assets added at run time go in a second map that find consults first. Lookups
 * return views, not copies, so their bytes last only as long as the entry behind them.
 */
#include "engine/assets/Resources.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/EmbeddedAssets.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// A local static is constructed on first use, so registration also works from the static
// initializers of other source files.
std::vector<EmbeddedAsset>& registry() {
    static std::vector<EmbeddedAsset> r;
    return r;
}
}  // namespace

bool registerEmbeddedAssets(std::span<const EmbeddedAsset> assets) {
    registry().insert(registry().end(), assets.begin(), assets.end());
    // The constant result lets a call serve as the initializer of a static variable.
    return true;
}

// A later registration may reallocate the vector and invalidate this span.
std::span<const EmbeddedAsset> embeddedAssets() { return registry(); }

AssetStore::AssetStore() {
    // emplace keeps the first entry when two assets share a path.
    for (const EmbeddedAsset& a : embeddedAssets())
        embedded_.emplace(a.path, AssetBytes{{reinterpret_cast<const char*>(a.data), *a.size}, a.ext});
}

std::optional<AssetBytes> AssetStore::find(std::string_view path) const {
    if (auto it = memory_.find(path); it != memory_.end()) return AssetBytes{it->second.data, it->second.ext};
    if (auto it = embedded_.find(path); it != embedded_.end()) return it->second;
    return std::nullopt;
}

void AssetStore::addMemoryAsset(std::string path, std::string ext, std::string data) {
    // Drops the path's cached objects of all types, so the next load sees the new data; holders of
    // the old object keep it. This must precede the move of path below.
    std::erase_if(cache_, [&](auto& e) { return e.first.second == path; });
    if (auto it = onItsWay_.find(path); it != onItsWay_.end()) onItsWay_.erase(it);
    memory_[std::move(path)] = Owned{std::move(ext), std::move(data)};
}

std::vector<std::string> AssetStore::list(std::string_view ext) const {
    std::vector<std::string> out;
    for (auto& [path, a] : embedded_)
        if (ext.empty() || a.ext == ext) out.push_back(path);
    // Overlaid paths were already listed from the embedded map.
    for (auto& [path, a] : memory_)
        if ((ext.empty() || a.ext == ext) && !embedded_.contains(path)) out.push_back(path);
    return out;
}

std::optional<std::vector<std::string>> AssetStore::loadStringList(std::string_view path, std::string_view key) {
    auto bytes = find(path);
    if (!bytes) return std::nullopt;
    auto doc = parseJson(bytes->data);
    std::vector<std::string> out;
    const nlohmann::json* list = doc.is_object() && doc.contains(key) ? &doc[std::string(key)] : nullptr;
    if (!list || !list->is_array()) {
        Log::error("asset \"" + std::string(path) + "\": expected {\"" + std::string(key) + "\": [names]}");
        return std::nullopt;
    }
    // Entries that aren't strings are skipped without an error.
    for (auto& v : *list)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

void AssetStore::expectLater(std::string path) {
    // An asset that is already present isn't marked, so nothing waits for it.
    if (!exists(path)) onItsWay_.insert(std::move(path));
}

void AssetStore::reportMissing(std::string_view path) const {
    Log::error("Resources: no asset at \"" + std::string(path) + "\"" + (isOnItsWay(path) ? " yet (on its way)" : ""));
}

}  // namespace engine
