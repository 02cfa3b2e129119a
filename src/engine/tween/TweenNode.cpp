/*
 * Carries one timeline through its life: a step renders the next position, then settles what the
 * callbacks asked for meanwhile. While rendering_ is set, restart() and a completing kill() only
 * leave a request, which settle() carries out, so a render is not re-entered from its own
 * callbacks. The clock relies on render() to update position_, since both the next step and the
 * end test read it.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Component.h"

namespace engine {

TweenNode::Watch::Watch(const Object& object)
    : object_(&object), component_(dynamic_cast<const Component*>(&object)), bound_(true) {}

double TweenNode::duration() const {
    // Tested before loops, so an endless node with an empty cycle lasts 0 seconds, not forever.
    // The negated test also catches NaN.
    if (!(cycle_ > 0)) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return cycle_ * std::max(loops, 1);
}

TweenNode::CyclePoint TweenNode::cycleAt(double position) const {
    if (!(cycle_ > 0) || !std::isfinite(cycle_)) return {0, position};
    auto index = static_cast<std::int64_t>(std::floor(position / cycle_));
    // With a cycle of 2 and 3 loops, position 6 gives index 3, capped to 2, so the offset is 2:
    // the full end of the last loop.
    if (loops >= 0) index = std::min<std::int64_t>(index, std::max(loops, 1) - 1);
    return {index, position - static_cast<double>(index) * cycle_};
}

double TweenNode::progressAt(CyclePoint point) const {
    double t = cycle_ > 0 ? point.offset / cycle_ : 1;
    if (reversed(point.index)) t = 1 - t;
    return applyEase(ease, t);
}

void TweenNode::rendered(double from) {
    if (stopped()) return;
    fire(onUpdate, "tween onUpdate");
    const double end = duration();
    // Requires crossing the end, so rendering there again does not complete twice. A zero-length
    // node still completes, as it comes from -1. onUpdate may have killed the node, hence the
    // second stopped() test.
    if (from < end && position_ >= end && !stopped()) fire(onComplete, "tween onComplete");
}

void TweenNode::fire(Function<void()>& slot, std::string_view step) {
    // Moved out while it runs, so the callback may replace itself safely.
    if (!slot) return;
    Function<void()> fn = std::move(slot);
    slot = nullptr;
    runGuarded(logContext(), step, fn);
    if (!slot) slot = std::move(fn);
}

const Component* TweenNode::logContext() const {
    return owner_.component() ? owner_.component() : target_.component();
}

void TweenNode::step(double seconds) {
    // The start marker -1 is raised to 0 first, or the first second of play would be lost.
    renderAsRoot(std::min(std::max(position_, 0.0) + seconds, duration()));
    settle();
}

void TweenNode::restart() {
    if (dead_ || nested_) return;
    if (rendering_) {
        restartRequested_ = true;
        return;
    }
    rewind();
}

void TweenNode::kill(bool complete) {
    if (dead_ || nested_) return;
    if (rendering_) {
        // From its own callback: stop at once, or complete once the render is over.
        if (complete)
            completeRequested_ = true;
        else
            markDead();
        return;
    }
    if (complete && !finished_) completeNow();
    markDead();
}

void TweenNode::renderAsRoot(double position) {
    // The one check before a render touches targets: inside it only a
    // failing setter can lose a node, and that stops it where it fails.
    if (lost()) return;
    rendering_ = true;
    render(position);
    rendering_ = false;
}

void TweenNode::completeNow() {
    completeRequested_ = false;
    if (std::isfinite(duration())) {
        renderAsRoot(duration());
    } else if (!lost()) {
        rendering_ = true;
        fire(onComplete, "tween onComplete");
        rendering_ = false;
    }
}

void TweenNode::rewind() {
    restartRequested_ = false;
    renderAsRoot(kBeforeStart);
    finished_ = false;
    paused_ = false;
}

void TweenNode::settle() {
    if (dead_) return;
    if (lost()) return markDead();
    if (completeRequested_) {
        completeNow();
        return markDead();
    }
    // Comes before the end test, so a restart from onComplete plays again instead of dying by
    // autoKill.
    if (restartRequested_) return rewind();
    if (position_ >= duration()) {
        finished_ = true;
        if (autoKill) markDead();
    }
}

}  // namespace engine
