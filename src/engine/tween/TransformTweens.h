#pragma once
#include "engine/core/Math.h"
#include "engine/tween/PropertyTween.h"

namespace engine {

class Transform;

// Tweens of a Transform. Each is bound to the transform, so it dies quietly
// with the transform's object.

enum class TransformChannel { LocalScale, LocalPosition, Position };

// Bits of the axes a VectorTween writes (x 1, y 2, z 4); the others keep
// their current value, so tweens of different axes of one vector do not fight.
inline constexpr unsigned kAllAxes = 7;

class VectorTween final : public PropertyTween {
public:
    VectorTween(Transform& transform, TransformChannel channel, Vec3 to, float seconds,
                unsigned axes = kAllAxes);

private:
    void capture() override;
    void apply(float progress) override;

    Transform& transform_;
    TransformChannel channel_;
    Vec3 from_{};
    Vec3 to_;
    unsigned axes_;
};

// Shakes a vector around its start value and comes back to it: `vibrato`
// oscillations over the duration, fading out; elasticity (0..1) is how far
// it swings past the start, opposite to the punch.
class PunchTween final : public PropertyTween {
public:
    PunchTween(Transform& transform, TransformChannel channel, Vec3 amount, float seconds, int vibrato,
               float elasticity);

private:
    void capture() override;
    void apply(float progress) override;

    Transform& transform_;
    TransformChannel channel_;
    Vec3 base_{};
    Vec3 amount_;
    int vibrato_;
    float elasticity_;
};

// Local rotation: to an orientation by the shortest way, or by euler degrees
// about the object's own axes (any amount, whole turns included).
class RotationTween final : public PropertyTween {
public:
    enum class Mode { To, By };
    RotationTween(Transform& transform, Vec3 degrees, float seconds, Mode mode);

private:
    void capture() override;
    void apply(float progress) override;

    Transform& transform_;
    Vec3 degrees_;
    Mode mode_;
    Quat from_{};
    Quat to_{};
};

}  // namespace engine
