/*
 * Small value types for vectors, rotations and colours, with the arithmetic on them. Operators
 * return new values, apart from Vec3's +=, and Quat's longer operations are defined in Math.cpp.
 * Angles cross the interface in degrees; kDegToRad and kRadToDeg convert them for the
 * trigonometric functions.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Exact comparison without tolerance, as in the other types here; results that differ by
    // rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // A zero divisor is not caught, so callers check it first, as Quat::axisAngle does with the
    // length.
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 one() { return {1, 1, 1}; }
};

constexpr Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order matters: x cross y gives z, y cross x gives -z.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// t is not clamped: lerp(10, 20, 1.5) is 25.
constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }

// A sum worked out in 64 bits, held at the 32-bit limits instead of wrapping.
constexpr std::int32_t saturateToInt32(std::int64_t v) {
    using Limits = std::numeric_limits<std::int32_t>;
    // 3,000,000,000 becomes 2,147,483,647; the cast is reached only by values that fit.
    return v > Limits::max() ? Limits::max() : v < Limits::min() ? Limits::min() : static_cast<std::int32_t>(v);
}

// Unit quaternion. Euler angles are in degrees and follow the convention of
// common component engines: applied about z, then x, then y.
struct Quat {
    // The defaults are the identity rotation.
    float x = 0, y = 0, z = 0, w = 1;

    static Quat axisAngle(Vec3 axis, float degrees);
    static Quat euler(Vec3 degrees);
    Vec3 toEuler() const;
    // a * b turns by b first, then by a.
    Quat operator*(Quat o) const;
    Vec3 rotate(Vec3 v) const;
    // The conjugate equals the inverse only at unit length.
    Quat inverse() const { return {-x, -y, -z, w}; }
    // Compares components, so q and its negation differ although they rotate alike.
    bool operator==(const Quat&) const = default;
};

struct Color {
    // Opaque white by default.
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

}  // namespace engine
