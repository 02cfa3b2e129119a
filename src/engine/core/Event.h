#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Function.h"
#include "engine/core/Object.h"

namespace engine {

// A list of subscribers. A subscriber tied to an owner is dropped once the
// owner is destroyed; emitting works on a snapshot, so handlers may subscribe
// or unsubscribe while it runs.
template <class... Args>
class Event {
public:
    using Handler = Function<void(Args...)>;
    using Id = std::uint32_t;

    Id subscribe(Handler handler) { return add(std::move(handler), {}, false); }
    Id subscribe(const Object& owner, Handler handler) {
        return add(std::move(handler), owner.lifeToken(), true);
    }
    void unsubscribe(Id id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

    void emit(Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return e.owned && e.owner.expired(); });
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e.owned && e.owner.expired()) continue;
            e.handler(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Handler handler;
        std::weak_ptr<void> owner;
        bool owned;
    };
    Id add(Handler h, std::weak_ptr<void> owner, bool owned) {
        entries_.push_back({next_, std::move(h), std::move(owner), owned});
        return next_++;
    }
    std::vector<Entry> entries_;
    Id next_ = 1;
};

}  // namespace engine
