/*
 * Holds the root nodes in one list, steps those that are due, then sweeps out the dead ones and
 * those a sequence has taken in. Pausing and killing by identifier only change a node's state;
 * removal waits for the sweep, which keeps indices valid while callbacks run.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <iterator>

#include "engine/tween/TweenNode.h"

namespace engine {

TweenSystem& TweenSystem::current() { return Engine::current().service<TweenSystem>(); }

void TweenSystem::add(std::shared_ptr<TweenNode> node) {
    node->registeredAt(Engine::current().time().frameCount);
    roots_.push_back(std::move(node));
}

template <class F>
void TweenSystem::forEachWithId(std::string_view id, F&& f) {
    // By index, up to the current end: callbacks may add tweens meanwhile.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode* node = roots_[i].get();
        if (node->id == id) f(*node);
    }
}

void TweenSystem::pause(std::string_view id) {
    forEachWithId(id, [](TweenNode& n) { n.pause(); });
}

void TweenSystem::play(std::string_view id) {
    forEachWithId(id, [](TweenNode& n) { n.play(); });
}

void TweenSystem::kill(std::string_view id, bool complete) {
    forEachWithId(id, [complete](TweenNode& n) { n.kill(complete); });
}

void TweenSystem::onPhase() {
    const FrameTime& time = Engine::current().time();
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched afresh by index: an add() from a callback may reallocate the list, which moves
        // the shared pointers but not the nodes.
        TweenNode* node = roots_[i].get();
        if (node->dueIn(time.frameCount))
            node->step(node->unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    // Freed outside the list: a callback's captured state may call back in
    // from its destructor.
    auto gone = std::remove_if(roots_.begin(), roots_.end(),
                               [](const std::shared_ptr<TweenNode>& n) { return n->dead() || n->nested(); });
    graveyard_.assign(std::make_move_iterator(gone), std::make_move_iterator(roots_.end()));
    // remove_if kept the survivors in order, so newer tweens still write after older ones.
    roots_.erase(gone, roots_.end());
    graveyard_.clear();
}

}  // namespace engine
