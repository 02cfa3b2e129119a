/*
 * Plays child nodes along a shared timeline. A position on the sequence is split into loops by
 * playForward, mapped through the ease by contentAt, and handed by moveContent to the children it
 * touches. The member content_ remembers where the children stand, so each move only renders those
 * between the old and the new place.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

bool SequenceNode::add(std::shared_ptr<TweenNode> child, double at) {
    if (started_ || nested() || dead() || !child || child.get() == this || !child->fresh()) {
        Log::error("Sequence: only a fresh tween can be added, to a sequence that has not played");
        return false;
    }
    at = std::isfinite(at) ? std::max(at, 0.0) : 0;
    child->markNested();
    // A child of 2 seconds placed at 1 stretches a shorter sequence to 3. The start is kept for a
    // later join.
    cycle_ = std::max(cycle_, at + child->duration());
    lastStart_ = at;
    children_.push_back({std::move(child), at});
    return true;
}

void SequenceNode::render(double position) {
    const double from = position_;
    position_ = position;
    if (position < 0 && content_ < 0) return;
    started_ = true;
    if (position < from)
        moveContent(position < 0 ? kBeforeStart : contentAt(cycleAt(position)));
    else
        playForward(from, position);
    rendered(from);
}

bool SequenceNode::lost() const {
    return TweenNode::lost() ||
           std::any_of(children_.begin(), children_.end(), [](const Child& c) { return c.node->lost(); });
}

// Each loop crossed is played to its end before the next begins. With restarting loops of 2
// seconds, a step from 1 to 5 finishes loops 0 and 1, then plays loop 2 up to 1.
void SequenceNode::playForward(double from, double to) {
    const CyclePoint first = cycleAt(std::max(from, 0.0));
    const CyclePoint last = cycleAt(to);
    for (std::int64_t loop = first.index; loop <= last.index && !stopped(); ++loop) {
        if (loop > first.index) {
            // For a step from loop 0 to loop 500, loop 0 is finished and the next one played is
            // 400.
            loop = std::max(loop, last.index - kMaxLoopsPerStep);
            if (!reversed(loop)) moveContent(kBeforeStart);
        }
        moveContent(contentAt(loop == last.index ? last : CyclePoint{loop, cycle_}));
    }
}

// A child crossed whole is still rendered once, at its end: moving from 1 to 4, a child at 2
// lasting 1 gets position 1. Moving back before a child's start passes a negative position, which
// rewinds it.
void SequenceNode::moveContent(double target) {
    const double from = content_;
    content_ = target;
    if (target >= from) {
        for (const Child& c : children_) {
            const bool ahead = c.at > target, behind = c.at + c.node->duration() < from;
            if (!ahead && !behind && !renderChild(c, std::min(target - c.at, c.node->duration()))) return;
        }
    } else {
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            const bool untouched = it->at > from, past = it->at + it->node->duration() < target;
            if (!untouched && !past && !renderChild(*it, target - it->at)) return;
        }
    }
}

bool SequenceNode::renderChild(const Child& child, double position) {
    child.node->render(position);
    if (child.node->lost()) lost_ = true;
    return !stopped();
}

// An endless timeline uses the raw offset, as progress times infinity has no useful value.
double SequenceNode::contentAt(CyclePoint point) const {
    if (!(cycle_ > 0)) return 0;
    if (!std::isfinite(cycle_)) return point.offset;
    return progressAt(point) * cycle_;
}

void SequenceNode::markDead() {
    TweenNode::markDead();
    for (const Child& c : children_) c.node->markDead();
}

}  // namespace engine
