/*
 * Turns progress into a value and hands it to a setter; an empty getter leaves the start at 0, and
 * an empty setter is skipped.
 */
#include "engine/tween/ValueTweens.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

FloatTween::FloatTween(Function<float()> get, Function<void(float)> set, float to, float seconds)
    : PropertyTween(seconds), get_(std::move(get)), set_(std::move(set)), to_(to) {}

void FloatTween::capture() {
    if (get_) from_ = get_();
}

void FloatTween::apply(float progress) {
    if (set_) set_(lerp(from_, to_, progress));
}

CounterTween::CounterTween(int from, int to, float seconds, Function<void(int)> set)
    : PropertyTween(seconds), from_(from), to_(to), set_(std::move(set)) {}

void CounterTween::apply(float progress) {
    // Widened before subtracting, as the int difference could overflow. From 0 to 10 at progress
    // 0.26 gives 2.6, set as 3.
    const double value = from_ + (static_cast<double>(to_) - from_) * progress;
    if (set_) set_(static_cast<int>(std::lround(value)));
}

}  // namespace engine
