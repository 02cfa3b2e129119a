#include "engine/render/Mat4.h"

#include <cmath>

namespace engine {
namespace {

Quat fromBasis(Vec3 r, Vec3 u, Vec3 f) {
    // Columns r, u, f; Shepperd's method picks the largest diagonal term.
    const float trace = r.x + u.y + f.z;
    Quat q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, s / 4};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
        q = {s / 4, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
        q = {(u.x + r.y) / s, s / 4, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, s / 4, (r.y - u.x) / s};
    }
    return q;
}

}  // namespace

Mat4 Mat4::translation(Vec3 t) {
    Mat4 out;
    out.at(0, 3) = t.x;
    out.at(1, 3) = t.y;
    out.at(2, 3) = t.z;
    return out;
}

Mat4 Mat4::rotation(Quat q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Mat4 out;
    out.at(0, 0) = 1 - 2 * (y * y + z * z);
    out.at(0, 1) = 2 * (x * y - w * z);
    out.at(0, 2) = 2 * (x * z + w * y);
    out.at(1, 0) = 2 * (x * y + w * z);
    out.at(1, 1) = 1 - 2 * (x * x + z * z);
    out.at(1, 2) = 2 * (y * z - w * x);
    out.at(2, 0) = 2 * (x * z - w * y);
    out.at(2, 1) = 2 * (y * z + w * x);
    out.at(2, 2) = 1 - 2 * (x * x + y * y);
    return out;
}

Mat4 Mat4::scale(Vec3 s) {
    Mat4 out;
    out.at(0, 0) = s.x;
    out.at(1, 1) = s.y;
    out.at(2, 2) = s.z;
    return out;
}

Mat4 Mat4::view(Vec3 cameraPosition, Quat cameraRotation) {
    return scale({1, 1, -1}) * rotation(cameraRotation.inverse()) * translation(-cameraPosition);
}

Mat4 Mat4::perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    const float f = 1 / std::tan(fieldOfView * kDegToRad / 2);
    Mat4 out;
    out.at(0, 0) = f / aspect;
    out.at(1, 1) = f;
    out.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    out.at(2, 3) = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    out.at(3, 2) = -1;
    out.at(3, 3) = 0;
    return out;
}

Mat4 Mat4::orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
    Mat4 out;
    out.at(0, 0) = 1 / (halfHeight * aspect);
    out.at(1, 1) = 1 / halfHeight;
    out.at(2, 2) = -2 / (farPlane - nearPlane);
    out.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return out;
}

Mat4 Mat4::pixels(float width, float height) {
    Mat4 out;
    out.at(0, 0) = 2 / width;
    out.at(1, 1) = 2 / height;
    out.at(0, 3) = -1;
    out.at(1, 3) = -1;
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += at(r, k) * o.at(k, c);
            out.at(r, c) = sum;
        }
    return out;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    const float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    const float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    const float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    return Vec3{x, y, z} / (w != 0 ? w : 1);
}

Vec3 Mat4::transformDirection(Vec3 d) const {
    return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z, at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
            at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

std::array<float, 9> normalMatrix(const Mat4& model) {
    auto a = [&](int r, int c) { return model.at(r, c); };
    // Cofactors of the 3×3 are its inverse transpose times the determinant.
    std::array<float, 9> cof{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            cof[static_cast<std::size_t>(c * 3 + r)] = a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1);
        }
    const float det = a(0, 0) * cof[0] + a(0, 1) * cof[3] + a(0, 2) * cof[6];
    if (det != 0)
        for (float& v : cof) v /= det;
    return cof;
}

Vec3 normalized(Vec3 v) {
    const float len = v.length();
    return len > 0 ? v / len : v;
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = normalized(forward);
    if (f.length() == 0) return {};
    Vec3 r = cross(up, f);
    if (r.length() < 1e-6f) r = cross(std::fabs(f.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0}, f);
    r = normalized(r);
    return fromBasis(r, cross(f, r), f);
}

}  // namespace engine
