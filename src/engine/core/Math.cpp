/*
 * Builds, combines and applies the rotations declared in Math.h. Euler angles become a product of
 * three axisAngle turns, and toEuler takes such a product apart again.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

Quat Quat::axisAngle(Vec3 axis, float degrees) {
    float len = axis.length();
    // A zero axis has no direction to normalise, so it gives the identity.
    if (len == 0) return {};
    Vec3 n = axis / len;
    // Quaternions store half the angle: 90 degrees about (0, 2, 0) gives (0, 0.707, 0, 0.707).
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(Vec3 d) {
    // The right-hand factor acts first, hence z, then x, then y.
    return axisAngle({0, 1, 0}, d.y) * axisAngle({1, 0, 0}, d.x) * axisAngle({0, 0, 1}, d.z);
}

Vec3 Quat::toEuler() const {
    // Inverse of euler(): R = Ry * Rx * Rz.
    float sinX = 2 * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Near x = ±90 the y and z turns share one axis, so y takes both and z becomes 0: euler({90,
    // 30, 10}) reads back as about (90, 20, 0).
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2 * (x * z - w * y), 1 - 2 * (y * y + z * z)) * kRadToDeg * -1.0f;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRadToDeg;
        ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)) * kRadToDeg;
        ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)) * kRadToDeg;
    }
    // Moves negative angles up a full turn: -90 becomes 270.
    auto wrap = [](float a) { return a < 0 ? a + 360.0f : (a >= 360.0f ? a - 360.0f : a); };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quat Quat::operator*(Quat o) const {
    if (o.x == 0 && o.y == 0 && o.z == 0 && o.w == 1) return *this;
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
    if (x == 0 && y == 0 && z == 0) return v;  // UI trees are almost never rotated
    Vec3 q{x, y, z};
    // Expands q * v * inverse(q) into two cross products, which holds for unit length only.
    Vec3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
}

}  // namespace engine
