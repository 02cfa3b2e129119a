#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Function.h"

namespace engine {

using RoutineId = std::uint64_t;

// What a suspended routine waits for before the scheduler resumes it.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Until };
    Kind kind = Kind::None;
    double until = 0;
    std::int64_t frame = 0;  // frame of suspension: never resumed in the same frame
    Function<bool()> predicate;
};

// A waiting routine: a coroutine owned by a component. Awaiting another
// Routine runs it to its end as part of this one.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> continuation;
        promise_type* root = this;
        std::coroutine_handle<promise_type> leaf;  // on the root: the innermost running routine
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const noexcept { return !h_ || h_.done(); }
    [[gnu::noinline]] void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    [[gnu::noinline]] void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    [[gnu::noinline]] void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    Function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    [[gnu::noinline]] void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    [[gnu::noinline]] void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

class Component;

// Runs the routines of all components once a frame, after the timed calls.
class RoutineSystem {
public:
    ~RoutineSystem();
    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    bool isRunning(RoutineId id) const;
    std::size_t count() const;
    void run();
    void clear();

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        std::weak_ptr<void> ownerLife;
        Routine::Handle root;
        bool running = false;
        bool cancelled = false;
    };
    bool ready(const RoutineWait& w) const;
    void step(Entry& e);
    void finish(Entry& e);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId next_ = 1;
};

}  // namespace engine
