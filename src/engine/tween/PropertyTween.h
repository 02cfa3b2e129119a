#pragma once
#include "engine/tween/TweenNode.h"

namespace engine {

// A tween of one value: it reads its start value when it first plays (so a
// tween appended to a sequence starts from where the previous one left off)
// and writes the value at every render. Rewinding writes the start value.
class PropertyTween : public TweenNode {
public:
    explicit PropertyTween(float seconds);
    void render(double position) final;

protected:
    virtual void capture() {}
    // progress: 0 at the start value, 1 at the end value (beyond for
    // overshooting eases).
    virtual void apply(float progress) = 0;
};

}  // namespace engine
