#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

struct AssetBytes {
    std::string_view data;
    std::string_view ext;
};

// Assets by resource path ("UI/MainPanel", "Sounds/Button"): the files
// compiled into the program, overlaid by assets added at run time (tests,
// pictures from the host). Loaded objects are cached per type and path.
// One per engine, a service made on first use.
class AssetStore final : public EngineService {
public:
    static AssetStore& current() { return Engine::current().service<AssetStore>(); }
    AssetStore();
    std::optional<AssetBytes> find(std::string_view path) const;
    bool exists(std::string_view path) const { return find(path).has_value(); }
    void addMemoryAsset(std::string path, std::string ext, std::string data);
    // An asset that arrives after the start (on the web: served beside the
    // program and fetched after the first frame) is on its way until
    // addMemoryAsset brings it; async loads of it wait for it.
    void expectLater(std::string path);
    bool isOnItsWay(std::string_view path) const { return onItsWay_.contains(path); }
    std::vector<std::string> list(std::string_view ext = {}) const;

    // T provides static std::shared_ptr<T> fromAsset(const AssetBytes&, std::string_view path).
    // A missing or unreadable asset logs an error and gives nothing.
    template <class T>
    std::shared_ptr<const T> load(std::string_view path) {
        auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
        if (auto it = cache_.find(key); it != cache_.end()) return std::static_pointer_cast<const T>(it->second);
        auto bytes = find(path);
        if (!bytes) {
            reportMissing(path);
            return nullptr;
        }
        std::shared_ptr<const T> loaded = T::fromAsset(*bytes, path);
        if (loaded) cache_[key] = loaded;
        return loaded;
    }
    // A JSON asset {"<key>": ["a", "b"]}; nothing (and an error) if absent or malformed.
    std::optional<std::vector<std::string>> loadStringList(std::string_view path, std::string_view key);
    void clearCache() { cache_.clear(); }

private:
    void reportMissing(std::string_view path) const;
    struct Owned {
        std::string ext, data;
    };
    std::map<std::string, AssetBytes, std::less<>> embedded_;
    std::map<std::string, Owned, std::less<>> memory_;
    std::set<std::string, std::less<>> onItsWay_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
};

// Static view for game code: Resources::load<Prefab>("UI/MainPanel").
struct Resources {
    template <class T>
    static std::shared_ptr<const T> load(std::string_view path) {
        return AssetStore::current().load<T>(path);
    }
    static bool exists(std::string_view path) { return AssetStore::current().exists(path); }
    static bool isOnItsWay(std::string_view path) { return AssetStore::current().isOnItsWay(path); }
};

}  // namespace engine
