/*
 * Runs component coroutines across frames. start() takes over the coroutine and steps it to its
 * first wait; each run() then checks the wait of every live entry and steps those that are ready.
 * A wait is recorded by an await_suspend in the promise of the coroutine that suspended, and the
 * root promise's leaf tells the scheduler which nested coroutine that is. Entries that end keep
 * their slot with an empty root until run() compacts the list.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void suspendFor(Routine::Handle h, RoutineWait::Kind kind, double until) {
    auto& w = h.promise().wait;
    w.kind = kind;
    w.until = until;
    w.frame = Engine::current().time().frameCount;
    w.predicate = nullptr;
}

}  // namespace

Routine::~Routine() {
    if (h_) h_.destroy();
}

// Only links the nested routine to its caller and makes it the leaf; step() sees the changed leaf
// and resumes it.
void Routine::await_suspend(Handle parent) noexcept {
    auto& child = h_.promise();
    child.continuation = parent;
    child.root = parent.promise().root;
    child.root->leaf = h_;
    parent.promise().wait = {};
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    // The deadline is absolute: 0.5 seconds awaited at time 2.0 ends in the first later frame
    // whose time is at least 2.5.
    suspendFor(h, RoutineWait::Kind::GameTime, Engine::current().time().time + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    suspendFor(h, RoutineWait::Kind::RealTime, Engine::current().time().unscaledTime + seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    suspendFor(h, RoutineWait::Kind::Until, 0);
    // Set after suspendFor, which clears the predicate.
    h.promise().wait.predicate = std::move(predicate);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    suspendFor(h, RoutineWait::Kind::NextFrame, 0);
}

RoutineSystem::~RoutineSystem() { clear(); }

RoutineId RoutineSystem::start(Component& owner, Routine routine) {
    if (!owner.gameObject().activeInHierarchy()) {
        Log::error(owner.name() + " (" + owner.typeName() +
                   "): a routine cannot start while the object is inactive");
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = next_++;
    entry->owner = &owner;
    entry->ownerLife = owner.lifeToken();
    entry->root = routine.release();
    if (!entry->root) return 0;
    // With nothing nested yet, the root is its own leaf.
    entry->root.promise().leaf = entry->root;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    // The first part runs inside start(), so the routine may already be over when its id is
    // returned.
    step(e);
    return e.id;
}

void RoutineSystem::stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id && e->root) {
            // A running coroutine must not be destroyed, so it is only marked here; step()
            // finishes it once resume() returns.
            if (e->running) e->cancelled = true;
            else finish(*e);
        }
}

void RoutineSystem::stopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner && e->root) {
            if (e->running) e->cancelled = true;
            else finish(*e);
        }
}

bool RoutineSystem::isRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](auto& e) { return e->id == id && e->root && !e->cancelled; });
}

std::size_t RoutineSystem::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e->root && !e->cancelled; }));
}

bool RoutineSystem::ready(const RoutineWait& w) const {
    const FrameTime& t = Engine::current().time();
    using K = RoutineWait::Kind;
    if (w.kind == K::None) return true;
    // Even a wait of zero seconds lasts until the next frame.
    if (t.frameCount <= w.frame) return false;
    switch (w.kind) {
        case K::NextFrame: return true;
        case K::GameTime: return t.time >= w.until;
        case K::RealTime: return t.unscaledTime >= w.until;
        case K::Until: return w.predicate && w.predicate();
        case K::None: return true;
    }
    return true;
}

void RoutineSystem::step(Entry& e) {
    e.running = true;
    Routine::Handle leaf = e.root.promise().leaf;
    for (;;) {
        // Drops the old wait, so an await that records none leaves Kind::None, which is ready at
        // the next check.
        leaf.promise().wait = {};
        leaf.resume();
        if (e.cancelled) break;
        if (leaf.done()) {
            // An error in a nested routine ends the whole entry; it is not rethrown into the
            // caller.
            if (auto error = leaf.promise().error) {
                reportFailure(e.ownerLife.expired() ? nullptr : e.owner, "routine", error);
                e.cancelled = true;
                break;
            }
            if (leaf == e.root) {
                e.cancelled = true;
                break;
            }
            // A nested routine ended: its caller goes on in the same frame.
            leaf = leaf.promise().continuation;
            e.root.promise().leaf = leaf;
            continue;
        }
        Routine::Handle current = e.root.promise().leaf;
        if (current != leaf) {
            // The routine awaited a nested one: start it now.
            leaf = current;
            continue;
        }
        break;
    }
    e.running = false;
    if (e.cancelled) finish(e);
}

void RoutineSystem::finish(Entry& e) {
    // Awaited routines held in the caller's frame are destroyed with it, through ~Routine.
    if (e.root) e.root.destroy();
    e.root = {};
    e.cancelled = true;
}

void RoutineSystem::run() {
    // Routines started during this pass have had their first step in start(), so the count is
    // fixed beforehand. Entries are held by pointer, so e stays valid when the vector grows.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (!e.root) continue;
        // Checked before e.owner is used, which would dangle once the component is gone.
        if (e.ownerLife.expired()) {
            finish(e);
            continue;
        }
        // Set only when ready() returns, so a predicate that throws does not lead to a step.
        bool isReady = false;
        runGuarded(e.owner, "routine wait", [&] { isReady = ready(e.root.promise().leaf.promise().wait); });
        if (isReady) step(e);
    }
    compact();
}

void RoutineSystem::compact() {
    std::erase_if(entries_, [](auto& e) { return !e->root; });
}

void RoutineSystem::clear() {
    for (auto& e : entries_) finish(*e);
    entries_.clear();
}

}  // namespace engine
