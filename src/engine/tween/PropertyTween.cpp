/*
 * Turns a timeline position into a write of one value, capturing the start value once before the
 * first write.
 */
#include "engine/tween/PropertyTween.h"

#include <cmath>

namespace engine {

// NaN, infinite and negative lengths all become 0.
PropertyTween::PropertyTween(float seconds) { cycle_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

void PropertyTween::render(double position) {
    const double from = position_;
    position_ = position;
    if (position < 0 && !started_) return;
    if (!started_) {
        started_ = true;
        if (!guarded("tween getter", [this] { capture(); })) return;
    }
    // Before the start, progress 0 puts the captured value back.
    const double progress = position < 0 ? 0 : progressAt(cycleAt(position));
    if (!guarded("tween setter", [&] { apply(static_cast<float>(progress)); })) return;
    rendered(from);
}

}  // namespace engine
