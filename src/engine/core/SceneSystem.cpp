/*
 * Resolves scene requests against a build list and swaps the active scene. A load call only stores
 * a Pending; applyPending() waits for the source, advances the progress of background loads, and
 * then lets perform() tear down the old scene, build the new one and emit sceneLoaded. The build
 * list comes from setBuildList() or, on first need, from the source, and registerScene() adds to
 * it. The persistent scene is left alone by loads and ends only in unloadAll(). SceneManager
 * forwards to the current engine's system.
 */
#include "engine/core/SceneSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// A function-local static is ready even when installDefault() runs during static initialisation of
// another file.
const SceneSource*& installedSource() {
    static const SceneSource* source = nullptr;
    return source;
}
}  // namespace

// Keeps only the address, so the source has to outlive its use. The constant result lets the call
// initialise a static variable.
bool SceneSource::installDefault(const SceneSource& source) {
    installedSource() = &source;
    return true;
}

const SceneSource* SceneSource::installed() { return installedSource(); }

// The unnamed scene gives active_ something to point to before the first load.
SceneSystem::SceneSystem()
    : active_(std::make_unique<Scene>("", -1)), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneSystem::~SceneSystem() = default;

void SceneSystem::setBuildList(std::vector<std::string> names) {
    buildList_ = std::move(names);
    // Marks the list as decided, so the source's names are not added to it later.
    buildListSet_ = true;
}

// Fills the list at most once and skips names already in it, so each name keeps a single index.
void SceneSystem::loadDefaultBuildList() {
    if (buildListSet_) return;
    buildListSet_ = true;
    if (!source_) return;
    for (auto& name : source_->buildList())
        if (std::find(buildList_.begin(), buildList_.end(), name) == buildList_.end()) buildList_.push_back(name);
}

int SceneSystem::buildIndexOf(std::string_view name) const {
    auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

void SceneSystem::registerScene(std::string name, Function<void(Scene&)> build) {
    // The source's scenes take their indices first: with "Menu" and "Game" listed there, a new
    // "Extra" gets index 2.
    loadDefaultBuildList();
    if (buildIndexOf(name) < 0) buildList_.push_back(name);
    // Registering a name again replaces its builder and keeps its index. The list got its copy
    // above, before name is moved from.
    builders_[std::move(name)] = std::move(build);
}

std::optional<SceneSystem::Pending> SceneSystem::resolve(std::string_view name) const {
    const_cast<SceneSystem*>(this)->loadDefaultBuildList();
    int index = buildIndexOf(name);
    if (index < 0) {
        Log::error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
        return std::nullopt;
    }
    return Pending{std::string(name), index, nullptr};
}

std::optional<SceneSystem::Pending> SceneSystem::resolve(int buildIndex) const {
    const_cast<SceneSystem*>(this)->loadDefaultBuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: the build list has " + std::to_string(buildList_.size()) + " scenes");
        return std::nullopt;
    }
    return Pending{buildList_[static_cast<std::size_t>(buildIndex)], buildIndex, nullptr};
}

bool SceneSystem::loadScene(std::string_view name) {
    auto p = resolve(name);
    // The latest valid request replaces an earlier one; a failed lookup leaves the earlier one
    // waiting.
    if (p) pending_ = std::move(p);
    return p.has_value();
}

bool SceneSystem::loadScene(int buildIndex) {
    auto p = resolve(buildIndex);
    if (p) pending_ = std::move(p);
    return p.has_value();
}

std::shared_ptr<AsyncOperation> SceneSystem::loadSceneAsync(std::string_view name) {
    auto p = resolve(name);
    if (!p) return nullptr;
    p->op = std::make_shared<AsyncOperation>();
    // Copied, not moved, because p->op is still needed for the return.
    pending_ = p;
    return p->op;
}

std::shared_ptr<AsyncOperation> SceneSystem::loadSceneAsync(int buildIndex) {
    auto p = resolve(buildIndex);
    if (!p) return nullptr;
    p->op = std::make_shared<AsyncOperation>();
    pending_ = p;
    return p->op;
}

void SceneSystem::applyPending() {
    // A request whose source is not ready stays pending and is tried again on the next call.
    if (!pending_ || (source_ && !source_->isReady(pending_->name))) return;
    if (auto& op = pending_->op) {
        // A background load shows its progress over a few frames.
        op->frames_++;
        // Rises by 0.9 / kAsyncFrames per call and stays at 0.9 while activation is held back;
        // perform() sets the final 1.
        op->progress_ = std::min(0.9f, 0.9f * static_cast<float>(op->frames_) / kAsyncFrames);
        if (op->frames_ < kAsyncFrames || !op->allowSceneActivation) return;
    }
    // Taken out before perform(), so a load requested while the scenes change is kept for a later
    // call and not erased here.
    Pending p = std::move(*pending_);
    pending_.reset();
    perform(p);
}

void SceneSystem::perform(const Pending& p) {
    std::unique_ptr<Scene> old = std::move(active_);
    // Replaced before the teardown, so active_ is not null while handlers of the old objects run.
    active_ = std::make_unique<Scene>(p.name, p.buildIndex);
    // Indexed with the size read each time, because a handler that adds a root may reallocate the
    // vector. The objects are freed only after the whole loop.
    for (std::size_t i = 0; i < old->roots_.size(); ++i) Lifecycle::teardown(*old->roots_[i]);
    old.reset();
    build(*active_);
    // Marked done before the signal, so listeners see a finished operation.
    if (p.op) {
        p.op->progress_ = 1;
        p.op->done_ = true;
    }
    sceneLoaded.emit(*active_, LoadSceneMode::Single);
}

void SceneSystem::build(Scene& scene) {
    // A builder registered in code takes precedence over the source for the same name.
    if (auto it = builders_.find(scene.name()); it != builders_.end()) {
        it->second(scene);
        return;
    }
    if (source_) source_->build(scene.name());
    else Log::error("Scene '" + scene.name() + "' is made neither by code nor by a scene source");
}

void SceneSystem::unloadAll() {
    // Both scenes are torn down before either is freed, the active one first.
    for (Scene* s : {active_.get(), persistent_.get()})
        for (std::size_t i = 0; i < s->roots_.size(); ++i) Lifecycle::teardown(*s->roots_[i]);
    active_ = std::make_unique<Scene>("", -1);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    // Comes last, so a load requested by a handler during the teardown is dropped as well.
    pending_.reset();
}

bool SceneManager::loadScene(std::string_view name) { return Engine::current().scenes().loadScene(name); }
bool SceneManager::loadScene(int buildIndex) { return Engine::current().scenes().loadScene(buildIndex); }
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    return Engine::current().scenes().loadSceneAsync(name);
}
Scene& SceneManager::activeScene() { return Engine::current().scenes().active(); }
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Engine::current().scenes().buildList().size());
}

}  // namespace engine
