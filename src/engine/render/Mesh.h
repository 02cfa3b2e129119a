#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mat4.h"

namespace engine {

// A mesh vertex. color is the part's own colour; tint says how much of the
// object's colour multiplies it (1: painted in the object's colour, 0: a
// fixed colour such as tyres or windows).
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec3 color{1, 1, 1};
    float tint = 1;
};

// Triangles whose normal by the right-hand rule of (b - a) × (c - a) points
// out of the solid; the renderer culls the others.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;

    // Adds other's triangles moved by transform, in one colour.
    void append(const Mesh& other, const Mat4& transform, Vec3 color = {1, 1, 1}, float tint = 1);
    Vec3 boundsMin() const;
    Vec3 boundsMax() const;
};

// The unit shapes, centred on the origin and one unit across.
namespace shapes {
Mesh box();
// Axis along y; segments around.
Mesh cylinder(int segments = 24);
// A wedge: rises from the bottom at z = -0.5 to the top at z = +0.5.
Mesh ramp();
// The square y = 0 facing up.
Mesh plane();
}  // namespace shapes

}  // namespace engine
