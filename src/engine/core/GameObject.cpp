/*
 * Builds, moves and searches the scene tree and queues its objects for destruction. A scene's
 * roots_ owns the roots and each parent's children_ owns the rest; parent_ and scene_ are plain
 * back pointers that must change together with those lists. attach, setActive and setParent end in
 * refreshActive, which hands components to Lifecycle only when the cached activeInHierarchy_
 * changes. Global look-ups walk the active scene and the persistent one depth first, while destroy
 * hands the object to the Engine's queue, at once or through a timer.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

enum class Search { All, Active, Live };  // Live: active and not being destroyed

// Compares an object before its children and finishes its subtree before the next sibling, so
// among namesakes the first in that order wins. A skipped object takes its whole subtree with it.
GameObject* searchTree(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name, Search search) {
    for (auto& o : list) {
        if (search != Search::All && !o->activeInHierarchy()) continue;
        if (search == Search::Live && o->isDestroying()) continue;
        if (o->name() == name) return o.get();
        if (auto* found = searchTree(o->children(), name, search)) return found;
    }
    return nullptr;
}

template <class F>
void forEachIn(const std::vector<std::unique_ptr<GameObject>>& list, bool includeInactive, F&& f) {
    // Iterates the live vectors, so f must not add, remove or reorder objects in a list being
    // walked: that would invalidate the iterators.
    for (auto& o : list) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        f(*o);
        forEachIn(o->children(), includeInactive, f);
    }
}

template <class F>
void forEachLoadedScene(F&& f) {
    SceneSystem& scenes = Engine::current().scenes();
    f(scenes.active());
    f(scenes.persistent());
}

}  // namespace

// The transform goes in first because transform() takes components_.front() and casts it without a
// check. Nothing may be inserted before it.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
    if (!transform) transform = std::make_unique<Transform>();
    transform->owner_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

std::unique_ptr<GameObject> GameObject::makeDetached(std::string name, std::unique_ptr<Transform> transform) {
    // Plain new, because std::make_unique cannot reach the private constructor.
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
}

GameObject& GameObject::create(std::string name, GameObject* parent) {
    return attach(makeDetached(std::move(name)), parent);
}

GameObject& GameObject::attach(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject& ref = *object;
    ref.parent_ = parent;
    // World values cached while the object stood alone do not hold under the new parent.
    ref.transform().invalidateWorld();
    if (parent && !parent->scene_) {
        // Joining a detached tree: its lifecycle runs when the tree is attached.
        parent->children_.push_back(std::move(object));
        return ref;
    }
    Scene* scene = parent ? parent->scene_ : &Engine::current().scenes().active();
    if (parent) parent->children_.push_back(std::move(object));
    else scene->roots_.push_back(std::move(object));
    // Scene and parent links are complete for the whole subtree before refreshActive, since that
    // is where awake and onEnable run and they may look at either.
    ref.setScene(scene);
    ref.transform().onParentChanged();
    ref.refreshActive(parent ? parent->activeInHierarchy_ : true);
    return ref;
}

Transform& GameObject::transform() const { return static_cast<Transform&>(*components_.front()); }

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

void GameObject::setScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->setScene(scene);
}

void GameObject::setActive(bool active) {
    // On a detached object only the flag is stored; attach applies it later through refreshActive.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (scene_ && !destroying_) refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// An object is active when its parent is, its own flag is set and it is not being torn down. The
// walk ends where the result does not change: when a parent wakes, a child with activeSelf_ false
// stays false and its subtree is left alone.
void GameObject::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroying_;
    if (now == activeInHierarchy_) return;
    // Stored before the callbacks run, so a nested setActive compares against the new state and
    // the loop below can notice a reversal.
    activeInHierarchy_ = now;
    // Index loops: callbacks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy_ != now) return;  // a callback changed it again
        if (now) Lifecycle::activated(*components_[i]);
        else Lifecycle::deactivated(*components_[i]);
    }
    // Passes the member rather than now, because the last component's callback may have flipped it
    // after the check in the loop.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

// For an object without a parent, scene_ must be set; callers check that first.
std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() const {
    // Roots are owned by their scene, children by their parent.
    return parent_ ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::detachFromParent() {
    auto& list = siblings();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    assert(it != list.end());
    // The pointer is moved out before the erase, which would otherwise destroy the object. The
    // caller then holds the only owner and must store it again; scene_ still names the old scene.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || !scene_) return;
    // Walks up from the new parent. Meeting this object, which includes parent == this, would mean
    // a cycle in which the subtree owns itself and hangs from no scene.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::error("setParent: " + name_ + " cannot become a child of its own descendant");
            return;
        }
    Transform& t = transform();
    // Read before detaching, while the old parent chain still defines the world values.
    const Vec3 worldPos = t.position();
    const Quat worldRot = t.rotation();
    const Vec3 worldScale = t.lossyScale();
    Scene* scene = parent ? parent->scene_ : scene_;
    std::unique_ptr<GameObject> self = detachFromParent();
    parent_ = parent;
    t.invalidateWorld();
    if (parent) parent->children_.push_back(std::move(self));
    else scene->roots_.push_back(std::move(self));
    setScene(scene);
    if (worldPositionStays) {
        t.setPosition(worldPos);
        t.setRotation(worldRot);
        // Local scale is the old world scale divided by the new parent's, axis by axis: 6 under a
        // parent scaled 2 becomes 3. An axis the parent scales to 0 gets 0 instead of a division
        // by zero.
        Vec3 ps = parent ? parent->transform().lossyScale() : Vec3::one();
        t.setLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                         ps.z != 0 ? worldScale.z / ps.z : 0});
    }
    t.onParentChanged();
    // Runs callbacks only if the new parent's state changes this object's own, for example on a
    // move from an active parent to an inactive one.
    refreshActive(parent ? parent->activeInHierarchy_ : true);
}

std::size_t GameObject::siblingIndex() const {
    if (!scene_) return 0;
    auto& list = siblings();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    return static_cast<std::size_t>(it - list.begin());
}

void GameObject::setSiblingIndex(std::size_t index) {
    if (!scene_) return;
    auto& list = siblings();
    std::size_t from = siblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap. The index is the final
    // position: moving B to 2 in A B C D erases it, leaving A C D, and inserts it at 2, giving A C
    // B D.
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

// The cast gives the largest size_t, which setSiblingIndex clamps to the last position.
void GameObject::setAsLastSibling() { setSiblingIndex(static_cast<std::size_t>(-1)); }
void GameObject::setAsFirstSibling() { setSiblingIndex(0); }

GameObject* GameObject::findDescendant(std::string_view name) const {
    return searchTree(children_, name, Search::All);
}

// Each name is searched among all descendants of the previous match, and the first match is kept
// without backtracking. Empty parts are skipped, so "a//b/" finds the same object as "a/b" and an
// empty path returns this object. A name that is not found ends the loop with null.
GameObject* GameObject::findPath(std::string_view path) const {
    const GameObject* at = this;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (!part.empty()) at = at->findDescendant(part);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // The owner is set before activation because Lifecycle reads it. On an inactive or detached
    // object the component waits for a later refreshActive.
    ref.owner_ = this;
    components_.push_back(std::move(component));
    if (scene_ && activeInHierarchy_ && !destroying_) Lifecycle::activated(ref);
    return ref;
}

GameObject* GameObject::find(std::string_view name) {
    GameObject* found = nullptr;
    forEachLoadedScene([&](Scene& s) {
        // forEachLoadedScene cannot stop early, so the test keeps a match in the active scene from
        // being replaced by a persistent one.
        if (!found) found = searchTree(s.roots(), name, Search::Active);
    });
    return found;
}

GameObject* GameObject::findMessageTarget(std::string_view name) {
    SceneSystem& scenes = Engine::current().scenes();
    if (GameObject* survivor = searchTree(scenes.persistent().roots(), name, Search::Live)) return survivor;
    return searchTree(scenes.active().roots(), name, Search::Live);
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    auto all = findGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    forEach(false, [&](GameObject& o) {
        if (o.tag_ == tag && !o.destroying_) out.push_back(&o);
    });
    return out;
}

void GameObject::forEach(bool includeInactive, const Function<void(GameObject&)>& visit) {
    forEachLoadedScene([&](Scene& s) { forEachIn(s.roots(), includeInactive, visit); });
}

void destroy(GameObject* object, float delay) {
    if (!object) return;
    Engine& engine = Engine::current();
    if (delay <= 0) {
        // Makes isDestroying() true at once, while destroying_ is set only when the teardown runs.
        object->destroyQueued_ = true;
        engine.queueDestroy(*object);
        return;
    }
    // The timer holds a Ref and tests it when it fires, as the object may be gone by then. With
    // time at 10 and a delay of 2.5 it is due at 12.5; until then isDestroying() is not affected
    // by this call.
    Ref<GameObject> ref(object);
    engine.timers().add(nullptr, "destroy", engine.time().time + delay, -1, [ref] {
        if (GameObject* o = ref.get()) destroy(o);
    });
}

void destroy(Component* component) {
    if (component) Engine::current().queueDestroy(*component);
}

void dontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.root();
    if (&root != &object) Log::warning("dontDestroyOnLoad: " + object.name() + " is not a root object; keeping its root");
    Scene& persistent = Engine::current().scenes().persistent();
    // A detached tree has no scene list to be taken from, and a root that is already persistent
    // needs no move.
    if (root.scene() == &persistent || !root.scene()) return;
    root.moveToScene(persistent);
}

}  // namespace engine

namespace engine {

// Expects a root with a scene. detachFromParent finds the list through the old scene_, so setScene
// comes last. No refreshActive is needed, since a root's active state does not depend on its
// scene.
void GameObject::moveToScene(Scene& scene) {
    std::unique_ptr<GameObject> self = detachFromParent();
    scene.roots_.push_back(std::move(self));
    setScene(&scene);
}

}  // namespace engine
