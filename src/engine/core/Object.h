#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/ProgrammerError.h"

namespace engine {

// Base of everything that can be destroyed while others still refer to it.
// The life token dies with the object; weak handles watch it.
class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<void> lifeToken() const { return life_; }

private:
    std::shared_ptr<void> life_;
};

// Weak handle: resolves to nothing once its object is destroyed, so stored
// callbacks, tweens and timers never touch freed memory. Dereferencing an
// empty handle is a programmer error: test it or use get().
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = static_cast<const Object*>(p)->lifeToken();
    }
    Ref(T& p) : Ref(&p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* p = get()) return *p;
        programmerError("Ref: dereferenced, but its object is gone or was never set");
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
