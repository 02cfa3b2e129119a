#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Function.h"
#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

class Component;

// A timeline the TweenSystem plays: a property tween or a sequence. Internal
// to the tween module; other code holds Tween and Sequence handles.
//
// Positions are seconds on the node's own timeline, from 0 to duration();
// a negative position means "before the start". render() moves the node to a
// position, writing its values and firing the callbacks crossed on the way.
// A root node (not inside a sequence) is advanced by the system with step().
class TweenNode {
public:
    static constexpr double kBeforeStart = -1;

    virtual ~TweenNode() = default;

    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    std::string id;
    Function<void()> onUpdate;
    Function<void()> onComplete;

    void bindOwner(const Object& owner) { owner_ = Watch(owner); }

    // Seconds of the whole timeline: loops of cycle_ seconds (infinite when
    // endless). A zero-length cycle plays once, whatever its loops.
    double duration() const;

    virtual void render(double position) = 0;
    // Its target or owner was destroyed, or a setter failed: the node dies
    // without further callbacks.
    virtual bool lost() const { return lost_ || owner_.gone() || target_.gone(); }

    bool dead() const { return dead_; }
    bool nested() const { return nested_; }
    bool paused() const { return paused_; }
    bool finished() const { return finished_; }
    // Fresh: never played, in no sequence, alive.
    bool fresh() const { return !started_ && !nested_ && !dead_; }
    void markNested() { nested_ = true; }

    // Root control. Calls from the node's own callbacks (while it renders)
    // take effect once the render is over.
    void registeredAt(std::int64_t frame) { createdFrame_ = frame; }
    bool dueIn(std::int64_t frame) const {
        return !dead_ && !nested_ && !paused_ && !finished_ && createdFrame_ < frame;
    }
    void step(double seconds);
    void pause() {
        if (!nested_) paused_ = true;
    }
    void play() { paused_ = false; }
    void restart();
    void kill(bool complete);
    // Ends the node (and its children) at once, without callbacks.
    virtual void markDead() { dead_ = true; }

protected:
    // A watched object: gone once destroyed; an unbound watch is never gone.
    class Watch {
    public:
        Watch() = default;
        explicit Watch(const Object& object);
        bool gone() const { return bound_ && !object_; }
        // The object as a component while it lives, to name it in the log.
        const Component* component() const { return object_ ? component_ : nullptr; }

    private:
        Ref<const Object> object_;
        const Component* component_ = nullptr;
        bool bound_ = false;
    };

    struct CyclePoint {
        std::int64_t index;
        double offset;  // seconds into the cycle
    };
    // Position (>= 0) to loop index and offset; the end of the timeline is
    // the end of the last loop, not the start of one more.
    CyclePoint cycleAt(double position) const;
    // Eased progress of the content at a point: backwards in the odd loops of
    // a yoyo.
    double progressAt(CyclePoint point) const;
    bool reversed(std::int64_t index) const { return loopType == LoopType::Yoyo && index % 2 == 1; }

    // Called by render() once the values are written: onUpdate, and
    // onComplete when the move from `from` reached the end.
    void rendered(double from);
    // Runs f guarded; a failure is logged and the node is lost.
    template <class F>
    bool guarded(std::string_view step, F&& f);
    bool stopped() const { return dead_ || lost_; }
    void bindTarget(const Object& target) { target_ = Watch(target); }

    double cycle_ = 0;
    double position_ = kBeforeStart;
    bool started_ = false;  // set by render() when the node first plays
    bool lost_ = false;
    Watch owner_;
    Watch target_;

private:
    void fire(Function<void()>& slot, std::string_view step);
    const Component* logContext() const;
    void renderAsRoot(double position);
    void completeNow();
    void rewind();
    void settle();

    std::int64_t createdFrame_ = 0;
    bool dead_ = false;
    bool nested_ = false;
    bool paused_ = false;
    bool finished_ = false;
    bool rendering_ = false;
    bool completeRequested_ = false;
    bool restartRequested_ = false;
};

template <class F>
bool TweenNode::guarded(std::string_view step, F&& f) {
    bool ok = false;
    runGuarded(logContext(), step, [&] {
        f();
        ok = true;
    });
    if (!ok) lost_ = true;
    return ok;
}

}  // namespace engine
