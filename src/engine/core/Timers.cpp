/*
 * Keeps timed calls in one unsorted list and fires those that are due when run() is given the
 * current game time. Every timer has a unique sequence number, by which run() finds it again after
 * a callback may have changed the list. Cancelled, spent and ownerless-by-death timers only count
 * as not alive until run() erases them at its end.
 */
#include "engine/core/Timers.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"

namespace engine {

void TimerSystem::add(const Component* owner, std::string name, double due, double period,
                      Function<void()> fn) {
    Timer t{owner, owner ? owner->lifeToken() : std::weak_ptr<void>{}, std::move(name), due, period, seq_++,
            std::move(fn)};
    timers_.push_back(std::move(t));
}

// Without a name, every timer of the owner is marked.
void TimerSystem::cancel(const Component& owner, std::optional<std::string_view> name) {
    for (auto& t : timers_)
        if (t.owner == &owner && (!name || t.name == *name)) t.dead = true;
}

bool TimerSystem::has(const Component& owner, std::optional<std::string_view> name) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
        return t.owner == &owner && alive(t) && (!name || t.name == *name);
    });
}

std::size_t TimerSystem::count() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return alive(t); }));
}

void TimerSystem::run(double now) {
    // Due calls fire in order of their due time, then of scheduling.
    std::vector<std::pair<double, std::uint64_t>> due;
    for (auto& t : timers_)
        if (alive(t) && t.due <= now) due.emplace_back(t.due, t.seq);
    std::sort(due.begin(), due.end());
    for (const auto& entry : due) {
        const std::uint64_t seq = entry.second;
        auto it = std::find_if(timers_.begin(), timers_.end(), [seq](const Timer& t) { return t.seq == seq; });
        if (it == timers_.end() || !alive(*it)) continue;
        // A repeating call that fell behind catches up, one call per period.
        const Component* owner = it->owner;
        // A copy, because the callback may add timers, and a growing vector would move the stored
        // function while it runs.
        Function<void()> fn = it->fn;
        int calls = 1;
        if (it->period >= 0) {
            double period = std::max(it->period, 1e-4);
            calls = 0;
            // With due 1.0, period 0.5 and now 2.2, due moves to 2.5 and three calls result. After
            // 1000 calls the rest stays due for the next run.
            while (it->due <= now && calls < 1000) {
                it->due += period;
                ++calls;
            }
        } else {
            // Marked before the call, so has() no longer reports it from inside its own callback.
            it->dead = true;
        }
        for (int i = 0; i < calls; ++i) {
            runGuarded(owner, "timed call", fn);
            it = std::find_if(timers_.begin(), timers_.end(), [seq](const Timer& t) { return t.seq == seq; });
            if (it == timers_.end() || !alive(*it)) break;
        }
    }
    std::erase_if(timers_, [&](const Timer& t) { return !alive(t); });
}

}  // namespace engine
