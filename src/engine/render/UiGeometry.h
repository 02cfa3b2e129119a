#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/Border.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine {

class Transform;

// Colour as RGBA bytes in memory order (what the vertex attribute reads).
std::uint32_t packColor(Color c);

struct UiVertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t color = 0xffffffff;
};

// Triangles of UI geometry; indices count from the mesh's first vertex.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint16_t> indices;

    void clear();
    Rect bounds() const;
};

// Texture coordinates at an area's lower-left and upper-right corners.
struct UvRect {
    Vec2 min, max;
    bool operator==(const UvRect&) const = default;
};

// Where a sprite's picture lies in its texture (atlas page or own pixels).
UvRect uvRectOf(const Sprite& sprite);

// How a filled image shows a part of itself.
struct FillSpec {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    bool clockwise = true;
    float amount = 1;
    bool operator==(const FillSpec&) const = default;
};

// The geometry of one image in its rectangle's local space (pixels of the
// picture's texture map linearly onto the area).
void appendQuad(UiMesh& mesh, Rect area, UvRect uv, std::uint32_t color);
// Nine cells: the borders (picture pixels, drawn at unitsPerPixel) keep their
// size and the middle stretches; borders wider than the area shrink in
// proportion.
void appendSliced(UiMesh& mesh, Rect area, UvRect uv, Vec2 pictureSize, Border border, float unitsPerPixel,
                  std::uint32_t color);
// The filled part only. Radial fills sweep from the origin's edge centre
// (0 bottom, 1 right, 2 top, 3 left) around the area's centre, measuring
// angles as if the area were square, so each quarter fills one quadrant.
void appendFilled(UiMesh& mesh, Rect area, UvRect uv, const FillSpec& fill, std::uint32_t color);

// Maps a rectangle's local space onto UI world space (any rotation or scale).
struct Affine2 {
    Vec2 origin, ex{1, 0}, ey{0, 1};

    static Affine2 of(const Transform& t);
    Vec2 apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
    // World units per local unit along x.
    float scale() const { return ex.length(); }
    bool operator==(const Affine2&) const = default;
};

void transformVertices(UiMesh& mesh, std::size_t firstVertex, const Affine2& toWorld);

}  // namespace engine
