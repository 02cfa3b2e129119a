#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Function.h"
#include "engine/core/Object.h"
#include "engine/core/ProgrammerError.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class Lifecycle;

using RoutineId = std::uint64_t;
using MessageHandler = Function<void(const std::string& payload)>;

// Behaviour attached to a GameObject. The engine calls the lifecycle steps:
// awake (creation, first time the object is active) -> onEnable -> start (first
// frame while active) -> fixedUpdate / update / lateUpdate -> onDisable ->
// onDestroy.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const {
        if (!owner_) programmerError("Component::gameObject(): the component belongs to no object");
        return *owner_;
    }
    Transform& transform() const;
    const std::string& name() const;
    // Type name for logs: the name given with nameType (the one assets use),
    // or the C++ class name.
    std::string typeName() const { return typeNameOf(typeid(*this)); }
    static std::string typeNameOf(const std::type_info& type);
    // Gives a component type its name; the component registry does, for
    // every type it registers.
    static void nameType(std::type_index type, std::string name);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

    // Named timed calls in game time. They keep running while the object is
    // inactive and end when the component is destroyed.
    void invoke(std::string name, float delay, Function<void()> fn);
    void invokeRepeating(std::string name, float delay, float period, Function<void()> fn);
    void cancelInvoke();
    void cancelInvoke(std::string_view name);
    bool isInvoking() const;
    bool isInvoking(std::string_view name) const;

    // Waiting routines run until done, stopped, the object deactivated or the
    // component destroyed. The routine runs at once up to its first wait.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Handler for messages sent to this object by name (host answers, page
    // events). Register in awake.
    void onMessage(std::string method, MessageHandler handler);

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class MessageQueue;
    friend class Engine;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    bool started_ = false;
    bool destroying_ = false;
    std::size_t listIndex_ = static_cast<std::size_t>(-1);  // slot in the engine update list
    std::vector<std::pair<std::string, MessageHandler>> messageHandlers_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::getComponent() const {
    return gameObject().getComponent<T>();
}
}  // namespace engine
