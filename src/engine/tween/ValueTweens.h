#pragma once

#include "engine/core/Function.h"
#include "engine/tween/PropertyTween.h"

namespace engine {

// Any float, through a getter (read once, for the start value) and a setter.
class FloatTween final : public PropertyTween {
public:
    FloatTween(Function<float()> get, Function<void(float)> set, float to, float seconds);

private:
    void capture() override;
    void apply(float progress) override;

    Function<float()> get_;
    Function<void(float)> set_;
    float from_ = 0;
    float to_;
};

// A whole number counting from one value to another, rounded to nearest.
class CounterTween final : public PropertyTween {
public:
    CounterTween(int from, int to, float seconds, Function<void(int)> set);

private:
    void apply(float progress) override;

    int from_;
    int to_;
    Function<void(int)> set_;
};

// Writes nothing: an interval of a sequence, or with no length a callback.
class IntervalTween final : public PropertyTween {
public:
    using PropertyTween::PropertyTween;

private:
    void apply(float) override {}
};

}  // namespace engine
