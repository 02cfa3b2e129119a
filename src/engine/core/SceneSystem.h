#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Function.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Progress of a background scene load; the scene activates when done.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneSystem;
    float progress_ = 0;
    bool done_ = false;
    int frames_ = 0;
};

// Where scenes not made by code come from: the assets layer's JSON scenes
// (AssetScenes.cpp), which it installs for every engine at program start.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    // The build list shipped with the scenes; empty if none.
    virtual std::vector<std::string> buildList() const = 0;
    // Creates the named scene's objects in the active scene.
    virtual void build(const std::string& name) const = 0;
    // False while what the scene is made from has not arrived yet (on the
    // web, a scene fetched after the first frame): a load of it waits.
    virtual bool isReady(const std::string& /*name*/) const { return true; }

    // The source every engine starts with; none: only scenes made by code.
    static bool installDefault(const SceneSource& source);
    static const SceneSource* installed();
};

// Scenes by name and build index. A load is applied at the start of the next
// frame (or of the first frame its scene is ready, see SceneSource::isReady):
// the old scene's objects are destroyed (those marked to survive stay), the
// new scene's objects are created and enabled, then sceneLoaded fires.
class SceneSystem {
public:
    static constexpr int kAsyncFrames = 4;

    SceneSystem();
    ~SceneSystem();

    // The build list; index 0 is the first scene. Defaults to the scene
    // source's list (the asset "scenes/build": {"scenes": [names]}).
    void setBuildList(std::vector<std::string> names);
    const std::vector<std::string>& buildList() {
        loadDefaultBuildList();
        return buildList_;
    }
    int buildIndexOf(std::string_view name) const;
    // A scene made by code instead of by the scene source ("scenes/<name>").
    void registerScene(std::string name, Function<void(Scene&)> build);

    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);

    Scene& active() { return *active_; }
    Scene& persistent() { return *persistent_; }
    bool hasPendingLoad() const { return pending_.has_value(); }
    // The scene a load applies at the start of the next frame; empty: none.
    std::string_view pendingSceneName() const { return pending_ ? std::string_view(pending_->name) : std::string_view(); }

    Event<Scene&, LoadSceneMode> sceneLoaded;

    // Frame step 1.
    void applyPending();
    // Destroys every object of every scene (engine shutdown).
    void unloadAll();
    // Replaces the installed source for this engine; nullptr: none.
    void setSource(const SceneSource* source) { source_ = source; }

private:
    struct Pending {
        std::string name;
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;
    };
    std::optional<Pending> resolve(std::string_view name) const;
    std::optional<Pending> resolve(int buildIndex) const;
    void perform(const Pending& p);
    void build(Scene& scene);
    void loadDefaultBuildList();

    const SceneSource* source_ = SceneSource::installed();
    std::vector<std::string> buildList_;
    bool buildListSet_ = false;
    std::map<std::string, Function<void(Scene&)>, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<Pending> pending_;
};

// Static view for game code.
struct SceneManager {
    static bool loadScene(std::string_view name);
    static bool loadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    static Scene& activeScene();
    static int sceneCountInBuildSettings();
};

}  // namespace engine
