#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FanIndices.h"

namespace engine {
namespace {

// A flat polygon (3 or 4 corners in order around it) facing along normal,
// whatever order the corners were listed in.
void addFace(Mesh& mesh, std::vector<Vec3> corners, std::vector<Vec2> uvs, Vec3 normal) {
    if (dot(cross(corners[1] - corners[0], corners[2] - corners[0]), normal) < 0) {
        std::reverse(corners.begin(), corners.end());
        std::reverse(uvs.begin(), uvs.end());
    }
    appendFanIndices(mesh.indices, mesh.vertices.size(), corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) mesh.vertices.push_back({corners[i], normal, uvs[i]});
}

const std::vector<Vec2> kQuadUv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

}  // namespace

void Mesh::append(const Mesh& other, const Mat4& transform, Vec3 color, float tint) {
    const auto base = static_cast<std::uint16_t>(vertices.size());
    const auto n = normalMatrix(transform);
    for (MeshVertex v : other.vertices) {
        v.position = transform.transformPoint(v.position);
        v.normal = normalized({n[0] * v.normal.x + n[3] * v.normal.y + n[6] * v.normal.z,
                               n[1] * v.normal.x + n[4] * v.normal.y + n[7] * v.normal.z,
                               n[2] * v.normal.x + n[5] * v.normal.y + n[8] * v.normal.z});
        v.color = scaled(v.color, color);
        v.tint = v.tint * tint;
        vertices.push_back(v);
    }
    for (std::uint16_t i : other.indices) indices.push_back(static_cast<std::uint16_t>(base + i));
}

Vec3 Mesh::boundsMin() const {
    Vec3 lo = vertices.empty() ? Vec3{} : vertices[0].position;
    for (const MeshVertex& v : vertices)
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
    return lo;
}

Vec3 Mesh::boundsMax() const {
    Vec3 hi = vertices.empty() ? Vec3{} : vertices[0].position;
    for (const MeshVertex& v : vertices)
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    return hi;
}

namespace shapes {

Mesh box() {
    Mesh m;
    // Each face: its coordinate on one axis, the other two running round it.
    auto point = [](int axis, float side, float a, float b) -> Vec3 {
        if (axis == 0) return {side, a, b};
        if (axis == 1) return {b, side, a};
        return {a, b, side};
    };
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f})
            addFace(m,
                    {point(axis, side, -0.5f, -0.5f), point(axis, side, 0.5f, -0.5f), point(axis, side, 0.5f, 0.5f),
                     point(axis, side, -0.5f, 0.5f)},
                    kQuadUv, point(axis, side * 2, 0, 0));
    return m;
}

Mesh cylinder(int segments) {
    Mesh m;
    segments = std::max(segments, 3);
    auto ring = [&](int i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        return Vec3{0.5f * std::cos(a), 0, 0.5f * std::sin(a)};
    };
    for (int i = 0; i < segments; ++i) {
        const Vec3 p0 = ring(i), p1 = ring(i + 1);
        const float u0 = static_cast<float>(i) / static_cast<float>(segments);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        // Smooth sides: each corner keeps its own outward normal.
        const auto first = static_cast<std::uint16_t>(m.vertices.size());
        const Vec3 n0 = p0 * 2, n1 = p1 * 2;
        m.vertices.push_back({p0 + Vec3{0, -0.5f, 0}, n0, {u0, 0}});
        m.vertices.push_back({p1 + Vec3{0, -0.5f, 0}, n1, {u1, 0}});
        m.vertices.push_back({p1 + Vec3{0, 0.5f, 0}, n1, {u1, 1}});
        m.vertices.push_back({p0 + Vec3{0, 0.5f, 0}, n0, {u0, 1}});
        // Going round from +x towards +z, the outward side is (p0, p3, p2).
        m.indices.insert(m.indices.end(), {first, static_cast<std::uint16_t>(first + 3),
                                           static_cast<std::uint16_t>(first + 2), first,
                                           static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 1)});
        for (float y : {-0.5f, 0.5f}) {
            const Vec3 up{0, y, 0};
            addFace(m, {up, p0 + up, p1 + up}, {{0.5f, 0.5f}, {0.5f + p0.x, 0.5f + p0.z}, {0.5f + p1.x, 0.5f + p1.z}},
                    up * 2);
        }
    }
    return m;
}

Mesh ramp() {
    Mesh m;
    const float h = 0.5f;
    const Vec3 bl{-h, -h, -h}, br{h, -h, -h}, bbl{-h, -h, h}, bbr{h, -h, h}, tl{-h, h, h}, tr{h, h, h};
    addFace(m, {bl, br, bbr, bbl}, kQuadUv, {0, -1, 0});
    addFace(m, {bbl, bbr, tr, tl}, kQuadUv, {0, 0, 1});
    addFace(m, {bl, br, tr, tl}, kQuadUv, normalized({0, 1, -1}));
    addFace(m, {bl, bbl, tl}, {{0, 0}, {1, 0}, {1, 1}}, {-1, 0, 0});
    addFace(m, {br, bbr, tr}, {{0, 0}, {1, 0}, {1, 1}}, {1, 0, 0});
    return m;
}

Mesh plane() {
    Mesh m;
    addFace(m, {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}}, kQuadUv, {0, 1, 0});
    return m;
}

}  // namespace shapes
}  // namespace engine
