#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneSystem.h"

namespace engine {
namespace {

// Scenes are JSON object trees at "scenes/<name>"; the build list is the
// asset "scenes/build" ({"scenes": [names]}).
class AssetScenes final : public SceneSource {
public:
    std::vector<std::string> buildList() const override {
        return AssetStore::current().loadStringList(kBuildList, "scenes").value_or(std::vector<std::string>{});
    }

    void build(const std::string& name) const override {
        if (auto prefab = Resources::load<Prefab>("scenes/" + name)) prefab->instantiateScene();
    }

    // Scenes made by code that build from an asset of the same name wait for it too.
    bool isReady(const std::string& name) const override { return !Resources::isOnItsWay("scenes/" + name); }

private:
    static constexpr const char* kBuildList = "scenes/build";
};

const AssetScenes kAssetScenes;
const bool kInstalled = SceneSource::installDefault(kAssetScenes);

}  // namespace
}  // namespace engine
