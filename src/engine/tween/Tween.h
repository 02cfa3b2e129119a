#pragma once
#include <memory>
#include <string>

#include "engine/core/Function.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
class TweenNode;
class SequenceNode;

// Restart jumps back to the start at each loop; Yoyo plays every other loop
// backwards (with the same ease).
enum class LoopType { Restart, Yoyo };
inline constexpr int kEndlessLoops = -1;

// Weak handle to a tween or a sequence (made by Tweens, see Tweens.h). Once
// the tween is killed, or finished and auto-killed, the handle does nothing.
// A tween inside a sequence is driven by its sequence: pause, play, restart
// and kill on it are ignored.
class TweenHandle {
public:
    TweenHandle() = default;

    bool alive() const;
    bool isPlaying() const;   // alive, not paused, not at its end
    bool isComplete() const;  // reached its end (kept alive by autoKill(false))

    void pause();
    void play();
    // Rewinds to the start values and plays again (a finished tween kept
    // with autoKill(false), or one still running).
    void restart();
    // complete: first jump to the end (callbacks on the way and onComplete
    // fire); an endless loop stays where it is and only fires onComplete.
    void kill(bool complete = false);

protected:
    explicit TweenHandle(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}
    std::shared_ptr<TweenNode> node() const;

    void setEase(Ease ease);
    void setLoops(int count, LoopType type);
    void setUnscaled(bool on);
    void setId(std::string id);
    void setOwner(const Object& owner);
    void setAutoKill(bool on);
    void setOnUpdate(Function<void()> fn);
    void setOnComplete(Function<void()> fn);

private:
    friend class Sequence;  // takes in the nodes of other handles
    std::weak_ptr<TweenNode> node_;
};

// The settings every tween and sequence share; each returns the handle so
// that calls chain.
template <class Self>
class TweenOptions : public TweenHandle {
public:
    Self& ease(Ease ease) {
        setEase(ease);
        return self();
    }
    // count: number of plays, at least one (kEndlessLoops: forever). Set it
    // before the tween goes into a sequence.
    Self& loops(int count, LoopType type = LoopType::Restart) {
        setLoops(count, type);
        return self();
    }
    // Real time instead of game time: ignores the time scale.
    Self& unscaled(bool on = true) {
        setUnscaled(on);
        return self();
    }
    Self& id(std::string id) {
        setId(std::move(id));
        return self();
    }
    // The tween dies quietly (no callback) when owner is destroyed.
    Self& owner(const Object& owner) {
        setOwner(owner);
        return self();
    }
    // false: a finished tween stays alive at its end until killed or restarted.
    Self& autoKill(bool on) {
        setAutoKill(on);
        return self();
    }
    Self& onUpdate(Function<void()> fn) {
        setOnUpdate(std::move(fn));
        return self();
    }
    Self& onComplete(Function<void()> fn) {
        setOnComplete(std::move(fn));
        return self();
    }

protected:
    using TweenHandle::TweenHandle;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween final : public TweenOptions<Tween> {
public:
    Tween() = default;

private:
    friend struct Tweens;
    using TweenOptions::TweenOptions;
};

// A timeline of tweens, intervals and callbacks, built before it first plays.
// Each child must be a tween or sequence that has not yet played and is in
// no other sequence; the sequence then drives it.
class Sequence final : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    // At the current end of the sequence.
    Sequence& append(const TweenHandle& child);
    // At the same time as the child added last.
    Sequence& join(const TweenHandle& child);
    // At a time from the start; the sequence grows if the child ends later.
    Sequence& insert(float seconds, const TweenHandle& child);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(Function<void()> fn);

private:
    friend struct Tweens;
    using TweenOptions::TweenOptions;
    std::shared_ptr<SequenceNode> timeline() const;
};

}  // namespace engine
