/*
 * Moves, scales, punches and rotates a Transform over time. Each tween reads its start value in
 * capture and computes every later value from that and the progress, so errors do not add up from
 * frame to frame. Progress may pass 1 with an overshooting ease, and the formulas then carry on
 * beyond the target.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

Vec3 read(const Transform& t, TransformChannel channel) {
    switch (channel) {
        case TransformChannel::LocalScale: return t.localScale();
        case TransformChannel::LocalPosition: return t.localPosition();
        case TransformChannel::Position: return t.position();
    }
    return {};
}

void write(Transform& t, TransformChannel channel, Vec3 v) {
    switch (channel) {
        case TransformChannel::LocalScale: t.setLocalScale(v); break;
        case TransformChannel::LocalPosition: t.setLocalPosition(v); break;
        case TransformChannel::Position: t.setPosition(v); break;
    }
}

// A zero quaternion has no direction to keep, and dividing by its length would give NaN, so a
// default one is returned.
Quat normalized(Quat q) {
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 0 ? Quat{q.x / n, q.y / n, q.z / n, q.w / n} : Quat{};
}

// Spherical interpolation the shorter way round (q and -q are the same
// orientation; the sign with the smaller angle is taken).
Quat slerp(Quat a, Quat b, float t) {
    float cosAngle = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (cosAngle < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosAngle = -cosAngle;
    }
    // These weights serve nearly equal orientations, where the sine below would be close to 0 as a
    // divisor. At 90 degrees and t 0.5 the sines give about 0.707 for both.
    float wa = 1 - t, wb = t;
    if (cosAngle < 0.9995f) {  // otherwise nearly equal: a straight blend is exact enough
        const float angle = std::acos(cosAngle);
        const float s = std::sin(angle);
        wa = std::sin((1 - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    return normalized({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

}  // namespace

VectorTween::VectorTween(Transform& transform, TransformChannel channel, Vec3 to, float seconds,
                         unsigned axes)
    : PropertyTween(seconds), transform_(transform), channel_(channel), to_(to), axes_(axes) {
    bindTarget(transform);
}

void VectorTween::capture() { from_ = read(transform_, channel_); }

void VectorTween::apply(float progress) {
    // Starting from the current value leaves unselected axes as others set them: with axes 5, x
    // and z are written and y passes through.
    Vec3 v = read(transform_, channel_);
    if (axes_ & 1) v.x = lerp(from_.x, to_.x, progress);
    if (axes_ & 2) v.y = lerp(from_.y, to_.y, progress);
    if (axes_ & 4) v.z = lerp(from_.z, to_.z, progress);
    write(transform_, channel_, v);
}

// A vibrato of 0 would hold the sine at 0 and nothing would move, so at least one swing is made.
PunchTween::PunchTween(Transform& transform, TransformChannel channel, Vec3 amount, float seconds,
                       int vibrato, float elasticity)
    : PropertyTween(seconds),
      transform_(transform),
      channel_(channel),
      amount_(amount),
      vibrato_(std::max(vibrato, 1)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
    bindTarget(transform);
}

void PunchTween::capture() { base_ = read(transform_, channel_); }

// With vibrato 2, progress 0.125 is the first peak: sine 1 times the fade 0.875. At 0.375 the sine
// is -1, so elasticity 0.5 and fade 0.625 give -0.3125 of the amount. At 1 the fade is 0 and the
// value is back at the base.
void PunchTween::apply(float progress) {
    float swing = std::sin(2 * kPi * static_cast<float>(vibrato_) * progress);
    if (swing < 0) swing *= elasticity_;
    write(transform_, channel_, base_ + amount_ * (swing * (1 - progress)));
}

RotationTween::RotationTween(Transform& transform, Vec3 degrees, float seconds, Mode mode)
    : PropertyTween(seconds),
      transform_(transform),
      degrees_(degrees),
      mode_(mode),
      to_(Quat::euler(degrees)) {
    bindTarget(transform);
}

void RotationTween::capture() { from_ = transform_.localRotation(); }

// The By mode scales the degrees before building the quaternion, because a quaternion cannot tell
// whole turns apart: 720 degrees at progress 0.5 is one full turn, while blending towards the end
// orientation would not move at all.
void RotationTween::apply(float progress) {
    if (mode_ == Mode::To)
        transform_.setLocalRotation(slerp(from_, to_, progress));
    else
        transform_.setLocalRotation(normalized(from_ * Quat::euler(degrees_ * progress)));
}

}  // namespace engine
