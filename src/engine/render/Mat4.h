#pragma once
#include <array>

#include "engine/core/Math.h"

namespace engine {

// Column-major 4×4 matrix, as GL reads it: m[column * 4 + row].
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }

    static Mat4 translation(Vec3 t);
    static Mat4 rotation(Quat q);
    static Mat4 scale(Vec3 s);
    static Mat4 trs(Vec3 t, Quat r, Vec3 s) { return translation(t) * rotation(r) * scale(s); }
    // The engine's world is left-handed (x right, y up, z forward) like the
    // component engines it follows; GL's eye space looks down -z. The view
    // turns the world into the camera's frame and mirrors z.
    static Mat4 view(Vec3 cameraPosition, Quat cameraRotation);
    // Into GL clip space; fieldOfView is vertical, in degrees.
    static Mat4 perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    // halfHeight: the orthographic size (half the view's height in world units).
    static Mat4 orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);
    // Pixels with the origin at the bottom left, y up, to clip space.
    static Mat4 pixels(float width, float height);

    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;  // with the perspective divide
    Vec3 transformDirection(Vec3 d) const;
};

// The inverse transpose of the upper 3×3, column-major: turns normals of a
// scaled model into world space.
std::array<float, 9> normalMatrix(const Mat4& model);

// v scaled to length 1 (the zero vector stays zero).
Vec3 normalized(Vec3 v);

// The rotation that turns +z to forward and keeps up as near +y as it can.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace engine
