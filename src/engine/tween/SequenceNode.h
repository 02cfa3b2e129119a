#pragma once
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

// A timeline of child nodes, each placed at a start time. One loop of the
// sequence plays its content (the children's timeline, as long as the child
// that ends last) through the sequence's own ease, Linear by default.
//
// Moving forward updates the children in the order they were added, moving
// backward (yoyo, rewind) in reverse order, so that of several children
// writing one value the right one has the last word. A child's callbacks
// fire when the content moves forward across them; each forward loop plays
// its children afresh. A child that plays forever makes the content endless:
// it then plays without ease or loops.
class SequenceNode final : public TweenNode {
public:
    SequenceNode() { ease = Ease::Linear; }

    // False (and nothing changes) when this sequence has played or is nested,
    // or the child is not fresh.
    bool add(std::shared_ptr<TweenNode> child, double at);
    double length() const { return cycle_; }
    double lastStart() const { return lastStart_; }

    void render(double position) override;
    bool lost() const override;
    void markDead() override;

private:
    struct Child {
        std::shared_ptr<TweenNode> node;
        double at;
    };
    // More loops crossed in one step are skipped, their callbacks unfired.
    static constexpr std::int64_t kMaxLoopsPerStep = 100;

    void playForward(double from, double to);
    void moveContent(double target);
    bool renderChild(const Child& child, double position);
    double contentAt(CyclePoint point) const;

    std::vector<Child> children_;
    double lastStart_ = 0;
    double content_ = kBeforeStart;  // position on the children's timeline
};

}  // namespace engine
