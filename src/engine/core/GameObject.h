#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Function.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

// A named node of the scene tree. It owns its components (the first is always
// its Transform) and its children; sibling order is draw order.
class GameObject final : public Object {
public:
    // A new active object at the root of the active scene, or under parent.
    static GameObject& create(std::string name, GameObject* parent = nullptr);
    // A detached object: no lifecycle runs until it is attached. Used by the
    // asset loader to build a whole tree before anything wakes up.
    static std::unique_ptr<GameObject> makeDetached(std::string name,
                                                    std::unique_ptr<Transform> transform = nullptr);
    // Attaches a detached tree under parent (nullptr: root of the active
    // scene) keeping its local transform, then runs its lifecycle (unless the
    // parent is itself detached).
    static GameObject& attach(std::unique_ptr<GameObject> object, GameObject* parent);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // True from destroy() on: the object goes at the end of the frame.
    bool isDestroying() const { return destroyQueued_ || destroying_; }

    Transform& transform() const;
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    GameObject& root();
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const;
    // Moves this object under parent (nullptr: scene root). With
    // worldPositionStays the world position, rotation and scale are kept.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsLastSibling();
    void setAsFirstSibling();
    // The first descendant named name (depth first), or the object at a path
    // of names, each a descendant of the one before.
    GameObject* findDescendant(std::string_view name) const;
    GameObject* findPath(std::string_view path) const;
    // Path of names from the scene root, for logs.
    std::string path() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Look-ups over the loaded scenes (active scene first, then the objects
    // that survive scene loads). Name and tag look-ups see active objects only.
    static GameObject* find(std::string_view name);
    // The object a message from outside reaches by name: as find, but the
    // objects that survive scene loads come first (the host's receiver wins
    // over a namesake in a scene) and objects being destroyed are skipped.
    static GameObject* findMessageTarget(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);
    // Every object of the loaded scenes, depth first (inactive ones on request).
    static void forEach(bool includeInactive, const Function<void(GameObject&)>& visit);
    template <class T>
    static std::vector<T*> findObjectsOfType(bool includeInactive = false);

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Engine;
    GameObject(std::string name, std::unique_ptr<Transform> transform);

    void refreshActive(bool parentActive);
    void setScene(Scene* scene);
    std::unique_ptr<GameObject> detachFromParent();
    std::vector<std::unique_ptr<GameObject>>& siblings() const;
    friend void dontDestroyOnLoad(GameObject&);
    friend void destroy(GameObject*, float);
    void moveToScene(Scene& scene);

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool destroyQueued_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// Destruction is deferred to the end of the frame; delay is in game seconds.
void destroy(GameObject* object, float delay = 0);
void destroy(Component* component);
// Marks a root object (or the root of the given one) to survive scene loads.
void dontDestroyOnLoad(GameObject& object);

// dynamic_cast<T*> for components, remembered per dynamic type: whether a
// component is a T depends on its type alone, and look-ups run every frame.
// Interfaces that are not components cross-cast as usual. (C is Component,
// a template parameter only so that typeid waits for its definition.)
template <class T, class C = Component>
T* componentAs(C* c) {
    if constexpr (std::is_base_of_v<C, T>) {
        static std::vector<std::pair<const std::type_info*, bool>> known;
        const std::type_info* type = &typeid(*c);
        for (const auto& [seen, is] : known)
            if (seen == type) return is ? static_cast<T*>(c) : nullptr;
        T* cast = dynamic_cast<T*>(c);
        known.emplace_back(type, cast != nullptr);
        return cast;
    } else {
        return dynamic_cast<T*>(c);
    }
}

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    addComponent(std::move(component));
    return ref;
}

template <class T>
T* GameObject::getComponent() const {
    for (auto& c : components_)
        if (auto* t = componentAs<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = componentAs<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& child : children_)
        if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_ && scene_) return out;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (auto& child : children_)
        for (auto* t : child->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
std::vector<T*> GameObject::findObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    forEach(includeInactive, [&](GameObject& o) {
        for (auto& c : o.components_)
            if (auto* t = componentAs<T>(c.get()); t && (includeInactive || t->enabled())) out.push_back(t);
    });
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine

// Whoever uses objects uses their components and transforms too.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
