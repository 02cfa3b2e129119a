#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Function.h"

namespace engine {

class Component;

// Named timed calls in game time, run once a frame after the updates. A call
// added while the timers run waits for the next frame.
class TimerSystem {
public:
    // period < 0: once. owner may be null (engine-owned work such as a
    // delayed destruction).
    void add(const Component* owner, std::string name, double due, double period, Function<void()> fn);
    void cancel(const Component& owner, std::optional<std::string_view> name);
    bool has(const Component& owner, std::optional<std::string_view> name) const;
    void run(double now);
    void clear() { timers_.clear(); }
    std::size_t count() const;

private:
    struct Timer {
        const Component* owner;
        std::weak_ptr<void> ownerLife;
        std::string name;
        double due;
        double period;
        std::uint64_t seq;
        Function<void()> fn;
        bool dead = false;
    };
    bool alive(const Timer& t) const { return !t.dead && (!t.owner || !t.ownerLife.expired()); }

    std::vector<Timer> timers_;
    std::uint64_t seq_ = 0;
};

}  // namespace engine
