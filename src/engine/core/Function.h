#pragma once
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/ProgrammerError.h"

namespace engine {

template <class Signature>
class Function;

// A copyable callable like std::function, without run-time type information:
// std::function gives each stored lambda a vtable of eight entries, a type_info
// and its mangled name, which for the game's few hundred callbacks weighed
// tens of kilobytes in the web download. Here a callable costs two functions:
// the call and one that copies, moves and destroys it. Small callables (a
// handle and a pointer or two) are stored inline.
template <class R, class... Args>
class Function<R(Args...)> {
public:
    Function() noexcept = default;
    Function(std::nullptr_t) noexcept {}

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Function> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    Function(F&& f) {
        using Stored = std::decay_t<F>;
        // A null function pointer or an empty std::function gives an empty
        // function; a function named directly is never null.
        if constexpr (!std::is_function_v<std::remove_reference_t<F>> && requires { f == nullptr; }) {
            if (f == nullptr) return;
        }
        if constexpr (storedInline<Stored>) ::new (static_cast<void*>(buffer_)) Stored(std::forward<F>(f));
        else heap_ = new Stored(std::forward<F>(f));
        call_ = &callStored<Stored>;
        manage_ = &manageStored<Stored>;
    }

    Function(const Function& other) { copyFrom(other); }
    Function(Function&& other) noexcept { moveFrom(other); }
    Function& operator=(const Function& other) {
        if (this != &other) {
            Function copy(other);
            reset();
            moveFrom(copy);
        }
        return *this;
    }
    Function& operator=(Function&& other) noexcept {
        if (this != &other) {
            reset();
            moveFrom(other);
        }
        return *this;
    }
    Function& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }
    ~Function() { reset(); }

    explicit operator bool() const noexcept { return call_ != nullptr; }
    friend bool operator==(const Function& f, std::nullptr_t) noexcept { return !f; }

    R operator()(Args... args) const {
        if (!call_) programmerError("an empty function was called");
        return call_(const_cast<Function&>(*this), std::forward<Args>(args)...);
    }

private:
    enum class Op { copy, move, destroy };
    using Call = R (*)(Function&, Args&&...);
    using Manage = void (*)(Op, Function& self, Function* other);

    static constexpr std::size_t kInline = 3 * sizeof(void*);
    template <class F>
    static constexpr bool storedInline = sizeof(F) <= kInline && alignof(F) <= alignof(void*) &&
                                         std::is_nothrow_move_constructible_v<F>;

    template <class F>
    F& stored() {
        if constexpr (storedInline<F>) return *std::launder(reinterpret_cast<F*>(buffer_));
        else return *static_cast<F*>(heap_);
    }

    template <class F>
    static R callStored(Function& self, Args&&... args) {
        if constexpr (std::is_void_v<R>) std::invoke(self.stored<F>(), std::forward<Args>(args)...);
        else return std::invoke(self.stored<F>(), std::forward<Args>(args)...);
    }

    // copy: self is made a copy of *other; move: self takes *other, which is
    // left destroyed; destroy: self's callable ends.
    template <class F>
    static void manageStored(Op op, Function& self, Function* other) {
        switch (op) {
            case Op::copy:
                if constexpr (storedInline<F>) ::new (static_cast<void*>(self.buffer_)) F(other->stored<F>());
                else self.heap_ = new F(other->stored<F>());
                break;
            case Op::move:
                if constexpr (storedInline<F>) {
                    ::new (static_cast<void*>(self.buffer_)) F(std::move(other->stored<F>()));
                    other->stored<F>().~F();
                } else {
                    self.heap_ = other->heap_;
                }
                break;
            case Op::destroy:
                if constexpr (storedInline<F>) self.stored<F>().~F();
                else delete static_cast<F*>(self.heap_);
                break;
        }
    }

    void copyFrom(const Function& other) {
        if (!other.call_) return;
        other.manage_(Op::copy, *this, const_cast<Function*>(&other));
        call_ = other.call_;
        manage_ = other.manage_;
    }
    void moveFrom(Function& other) noexcept {
        if (!other.call_) return;
        other.manage_(Op::move, *this, &other);
        call_ = std::exchange(other.call_, nullptr);
        manage_ = std::exchange(other.manage_, nullptr);
    }
    void reset() noexcept {
        if (!call_) return;
        Manage manage = std::exchange(manage_, nullptr);
        call_ = nullptr;
        manage(Op::destroy, *this, nullptr);
    }

    Call call_ = nullptr;
    Manage manage_ = nullptr;
    union {
        alignas(void*) unsigned char buffer_[kInline];
        void* heap_;
    };
};

}  // namespace engine
