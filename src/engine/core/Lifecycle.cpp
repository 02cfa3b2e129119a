/*
 * Takes components through awake, onEnable, onDisable and onDestroy, each under runGuarded, so a
 * step that throws is logged and still counts as done. awoken_, enableCalled_ and destroying_
 * record the progress and change before the matching callback, so a callback that re-enters this
 * code does not repeat its own step.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Transform.h"

namespace engine {

void Lifecycle::activated(Component& c) {
    Engine& engine = Engine::current();
    if (c.destroying_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        // Transforms have no per-frame steps; keeping them out halves the update list.
        if (&c != static_cast<Component*>(&c.owner_->transform())) {
            c.listIndex_ = engine.behaviours_.size();
            engine.behaviours_.push_back(&c);
        }
        runGuarded(&c, "awake", [&] { c.awake(); });
    }
    // awake may have deactivated the object or disabled the component.
    if (c.enabled_ && !c.enableCalled_ && c.owner_->activeInHierarchy() && !c.destroying_) {
        c.enableCalled_ = true;
        if (!c.started_) engine.startQueue_.push_back(&c);
        runGuarded(&c, "onEnable", [&] { c.onEnable(); });
    }
}

void Lifecycle::deactivated(Component& c) {
    // Comes before the enableCalled_ test because a disabled component may still have routines
    // running.
    Engine::current().routines().stopAll(c);
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    runGuarded(&c, "onDisable", [&] { c.onDisable(); });
}

void Lifecycle::setEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    if (!c.owner_->scene() || !c.owner_->activeInHierarchy()) return;
    if (enabled) {
        activated(c);
    } else if (c.enableCalled_) {
        // Disabling a component does not stop its routines (only deactivating
        // the object does).
        c.enableCalled_ = false;
        runGuarded(&c, "onDisable", [&] { c.onDisable(); });
    }
}

void Lifecycle::teardown(Component& c) {
    if (c.destroying_) return;
    Engine& engine = Engine::current();
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        runGuarded(&c, "onDisable", [&] { c.onDisable(); });
    }
    c.destroying_ = true;
    if (c.awoken_) runGuarded(&c, "onDestroy", [&] { c.onDestroy(); });
    engine.routines().stopAll(c);
    engine.timers().cancel(c, std::nullopt);
    // Transforms are not in the list, so the slot must be checked to hold this component. It is
    // nulled rather than erased, as erasing would shift later components away from their
    // listIndex_.
    if (c.listIndex_ < engine.behaviours_.size() && engine.behaviours_[c.listIndex_] == &c) {
        engine.behaviours_[c.listIndex_] = nullptr;
        engine.behavioursDirty_ = true;
    }
    // The queue holds raw pointers, so the component must leave it before it is freed.
    std::erase(engine.startQueue_, &c);
}

void Lifecycle::teardown(GameObject& object) {
    if (object.destroying_) return;
    // Set before any callback, so a setActive or addComponent made during the teardown cannot
    // activate anything on this object.
    object.destroying_ = true;
    // Index loops: callbacks may add components or children.
    for (std::size_t i = 0; i < object.components_.size(); ++i) teardown(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) teardown(*object.children_[i]);
    object.activeInHierarchy_ = false;
}

}  // namespace engine
