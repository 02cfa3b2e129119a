/*
 * Forwards handle calls to the node behind them, and builds sequences by passing nodes and start
 * times to SequenceNode::add. Every call first goes through node(), so a handle whose tween is
 * gone does nothing. The sequence calls return the handle even when a child is refused, so a chain
 * carries on without it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/SequenceNode.h"
#include "engine/tween/ValueTweens.h"

namespace engine {

// A killed node may still be held elsewhere, so locking alone is not enough. The returned pointer
// also keeps the node in memory for the length of the call.
std::shared_ptr<TweenNode> TweenHandle::node() const {
    auto n = node_.lock();
    return n && !n->dead() ? n : nullptr;
}

bool TweenHandle::alive() const { return node() != nullptr; }

bool TweenHandle::isPlaying() const {
    auto n = node();
    return n && !n->paused() && !n->finished();
}

bool TweenHandle::isComplete() const {
    auto n = node();
    return n && n->finished();
}

void TweenHandle::pause() {
    if (auto n = node()) n->pause();
}

void TweenHandle::play() {
    if (auto n = node()) n->play();
}

void TweenHandle::restart() {
    if (auto n = node()) n->restart();
}

void TweenHandle::kill(bool complete) {
    if (auto n = node()) n->kill(complete);
}

void TweenHandle::setEase(Ease ease) {
    if (auto n = node()) n->ease = ease;
}

void TweenHandle::setLoops(int count, LoopType type) {
    // A sequence has measured its children when they were added.
    if (auto n = node(); n && !n->nested()) {
        n->loops = count;
        n->loopType = type;
    }
}

void TweenHandle::setUnscaled(bool on) {
    if (auto n = node()) n->unscaled = on;
}

void TweenHandle::setId(std::string id) {
    if (auto n = node()) n->id = std::move(id);
}

void TweenHandle::setOwner(const Object& owner) {
    if (auto n = node()) n->bindOwner(owner);
}

void TweenHandle::setAutoKill(bool on) {
    if (auto n = node()) n->autoKill = on;
}

void TweenHandle::setOnUpdate(Function<void()> fn) {
    if (auto n = node()) n->onUpdate = std::move(fn);
}

void TweenHandle::setOnComplete(Function<void()> fn) {
    if (auto n = node()) n->onComplete = std::move(fn);
}

// The cast is unchecked: a Sequence must only be made around a SequenceNode.
std::shared_ptr<SequenceNode> Sequence::timeline() const {
    return std::static_pointer_cast<SequenceNode>(node());
}

// A dead child handle gives a null node, which add logs and refuses.
Sequence& Sequence::append(const TweenHandle& child) {
    if (auto s = timeline()) s->add(child.node(), s->length());
    return *this;
}

// With no child added yet, the last start is 0 and the child begins there.
Sequence& Sequence::join(const TweenHandle& child) {
    if (auto s = timeline()) s->add(child.node(), s->lastStart());
    return *this;
}

// Negative or non-finite times are taken as 0 by add.
Sequence& Sequence::insert(float seconds, const TweenHandle& child) {
    if (auto s = timeline()) s->add(child.node(), seconds);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (auto s = timeline()) s->add(std::make_shared<IntervalTween>(seconds), s->length());
    return *this;
}

// The callback is the completion of a zero-length child, so the sequence does not grow: appended
// at 3, it leaves the next append at 3 as well. A join after it starts at the callback's time, not
// with the tween before it.
Sequence& Sequence::appendCallback(Function<void()> fn) {
    if (auto s = timeline()) {
        auto callback = std::make_shared<IntervalTween>(0.0f);
        callback->onComplete = std::move(fn);
        s->add(std::move(callback), s->length());
    }
    return *this;
}

}  // namespace engine
