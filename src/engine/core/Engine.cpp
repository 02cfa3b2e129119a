/*
 * Runs the frame and the engine's lifetime. tick moves the clocks on, then runs scene changes,
 * messages, service phases, starts, fixed steps, updates, timers and routines in a fixed order,
 * with destruction and list clean-up before rendering. Components sit in behaviours_ by slot, and
 * slots are closed up only at the end of the frame, so the loops over them can go by index while
 * callbacks add or remove components. Destruction is queued and carried out by flushDestroyed.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
}

// The members, scenes and timers among them, are built before gCurrent is set, so their
// constructors cannot use Engine::current().
Engine::Engine(EngineConfig config)
    : dataFolder_(std::move(config.dataFolder)), clock_(std::move(config.clock)), random_(config.seed) {
    assert(!gCurrent && "one engine at a time");
    if (!clock_) programmerError("Engine: no clock (platform::withMachineDefaults() gives the machine's)");
    gCurrent = this;
}

Engine::~Engine() {
    // Objects go first: their onDestroy may still use timers, store or services.
    scenes_.unloadAll();
    // Frees what the onDestroy calls of the unloading have queued, while timers and services still
    // exist.
    flushDestroyed();
    routines_.clear();
    timers_.clear();
    while (!services_.empty()) services_.pop_back();
    // Cleared last, so that services can still reach Engine::current() in their destructors.
    gCurrent = nullptr;
}

Engine& Engine::current() {
    if (!gCurrent) programmerError("Engine::current(): no engine is running");
    return *gCurrent;
}

bool Engine::exists() { return gCurrent != nullptr; }

void Engine::tick(double realSeconds) {
    // With 0.0 as the first argument, max turns NaN into 0 as well as negative times.
    realSeconds = std::max(0.0, realSeconds);
    clock_->advance(realSeconds);
    // The wall clock above gets the whole time, but game time is capped, so a long stall does not
    // become one huge step.
    const double real = std::min(realSeconds, FrameTime::kMaxRealDelta);
    time_.frameCount++;
    time_.unscaledDeltaTime = static_cast<float>(real);
    time_.deltaTime = static_cast<float>(real * time_.timeScale);
    time_.time += time_.deltaTime;
    time_.unscaledTime += real;

    scenes_.applyPending();
    messages_.dispatch();
    runPhase(FramePhase::Network);
    runPhase(FramePhase::Audio);
    runPhase(FramePhase::Input);
    runPhase(FramePhase::PointerEvents);
    runStarts();
    runFixedSteps();
    // Components that became active during the fixed steps get their start before this frame's
    // update.
    runStarts();
    runUpdates(false);
    timers_.run(time_.time);
    routines_.run();
    runPhase(FramePhase::Tweens);
    runUpdates(true);
    flushDestroyed();
    compactBehaviours();
    runPhase(FramePhase::Render);
}

void Engine::runPhase(FramePhase phase) {
    // By index: a service may create another (the first tween made by a click
    // creates the tween system), which grows the list; one of this phase
    // runs in this pass.
    for (std::size_t i = 0; i < services_.size(); ++i) {
        // The service is held by pointer, so this reference stays valid when onPhase makes
        // services_ grow.
        EngineService& s = *services_[i].second;
        if (s.phase() == phase) s.onPhase();
    }
}

void Engine::runStarts() {
    // Starts queued by these starts run in the same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        // Set before the call, so start is not run again whatever happens inside it.
        c->started_ = true;
        runGuarded(c, "start", [c] { c->start(); });
    }
    // Components that are enabled but could not start yet stay queued for a later pass; those
    // disabled since are dropped.
    std::erase_if(startQueue_, [](Component* c) { return c->started_ || !c->enableCalled_; });
}

void Engine::runFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    time_.inFixedStep = true;
    // The rest carries over to the next frame: with a step of, say, 0.02 s, a 0.05 s frame runs
    // two steps and keeps 0.01. The small tolerance stops rounding from delaying a step that is
    // due.
    while (fixedAccumulator_ + 1e-7 >= FrameTime::kFixedDelta) {
        fixedAccumulator_ -= FrameTime::kFixedDelta;
        const std::size_t n = behaviours_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = behaviours_[i];
            if (c && c->started_ && c->isActiveAndEnabled()) runGuarded(c, "fixedUpdate", [c] { c->fixedUpdate(); });
        }
        runPhase(FramePhase::FixedStep);
    }
    time_.inFixedStep = false;
}

void Engine::runUpdates(bool late) {
    // Components added during the pass wait for the next frame.
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        // Tested at each turn, because an earlier component's update may have disabled or removed
        // this one, leaving a null slot.
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        if (late) runGuarded(c, "lateUpdate", [c] { c->lateUpdate(); });
        else runGuarded(c, "update", [c] { c->update(); });
    }
}

void Engine::compactBehaviours() {
    if (!behavioursDirty_) return;
    behavioursDirty_ = false;
    std::erase(behaviours_, nullptr);
    // Each component remembers its own slot, so the slots must be rewritten after the erase: in
    // [A, null, B], B moves from 2 to 1.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->listIndex_ = i;
}

// The life token shows at flush time whether the object has already been freed, for instance
// together with its parent.
void Engine::queueDestroy(GameObject& object) { destroyObjects_.emplace_back(&object, object.lifeToken()); }

void Engine::queueDestroy(Component& component) {
    destroyComponents_.emplace_back(&component, component.lifeToken());
}

void Engine::flushDestroyed() {
    // onDestroy may destroy more: repeat until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Taken out of the member first, since teardown may queue more and growing the list would
        // break this loop.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& [c, life] : components) {
            // The token must be tested first: c may point to freed memory once it has expired.
            if (life.expired() || c->destroying_) continue;
            if (c == static_cast<Component*>(&c->gameObject().transform())) {
                Log::error("destroy: the Transform of " + c->name() + " cannot be destroyed alone");
                continue;
            }
            Lifecycle::teardown(*c);
            auto& list = c->owner_->components_;
            std::erase_if(list, [c = c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& [o, life] : objects)
            if (!life.expired()) Lifecycle::teardown(*o);
        // A second pass, so that each onDestroy above can still reach the other objects of the
        // batch. A child queued along with its parent is freed with it, and its expired token
        // skips it here.
        for (auto& [o, life] : objects) {
            if (life.expired() || !o->scene()) continue;
            o->detachFromParent();  // the returned owner frees the subtree here
        }
    }
}

}  // namespace engine
