/*
 * Builds the triangles of UI pictures in a rectangle's local space and moves them into world space
 * afterwards. Stretched, sliced and filled pictures are all reduced to rectangles or fans that end
 * in appendFan, where indices and texture coordinates are made. The append functions only add to
 * the mesh, so a vertex count taken before them tells transformVertices where the new geometry
 * starts.
 */
#include "engine/render/UiGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/core/Transform.h"
#include "engine/render/FanIndices.h"

namespace engine {
namespace {

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The area is the whole picture's rectangle even when p belongs to a part of it, so a part shows
// its own piece of the picture. A side of zero length takes the min coordinate instead of dividing
// by zero.
Vec2 uvAt(Rect area, UvRect uv, Vec2 p) {
    const Vec2 t{area.width != 0 ? (p.x - area.x) / area.width : 0, area.height != 0 ? (p.y - area.y) / area.height : 0};
    return lerp(uv.min, uv.max, t);
}

// A convex polygon as a fan from its first point.
void appendFan(UiMesh& mesh, Rect area, UvRect uv, std::span<const Vec2> points, std::uint32_t color) {
    if (points.size() < 3) return;
    // The first index is the vertex count before this polygon, so the indices must go in ahead of
    // the vertices.
    appendFanIndices(mesh.indices, mesh.vertices.size(), points.size());
    for (Vec2 p : points) mesh.vertices.push_back({p, uvAt(area, uv, p), color});
}

void appendRect(UiMesh& mesh, Rect r, Rect area, UvRect uv, std::uint32_t color) {
    if (r.width <= 0 || r.height <= 0) return;
    const std::array<Vec2, 4> corners{r.min(), Vec2{r.x, r.y + r.height}, r.max(), Vec2{r.x + r.width, r.y}};
    appendFan(mesh, area, uv, corners, color);
}

// Radial sweep in the unit square [-1, 1]²: its outline from the centre.
std::vector<Vec2> radialOutline(int origin, bool clockwise, float amount) {
    constexpr std::array<Vec2, 4> kStarts{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    // Wraps any origin into 0 to 3, negative ones too: 5 becomes 1 and -1 becomes 3.
    const Vec2 start = kStarts[static_cast<std::size_t>(((origin % 4) + 4) % 4)];
    const float sweep = amount * 2 * kPi;
    const float sign = clockwise ? -1.0f : 1.0f;  // y up: clockwise turns negative
    auto at = [&](float angle) {
        const float c = std::cos(sign * angle), s = std::sin(sign * angle);
        const Vec2 d{start.x * c - start.y * s, start.x * s + start.y * c};
        // Dividing by the larger coordinate pushes the direction from the circle out to the
        // square's edge: (0.7, 0.7) becomes (1, 1).
        return d / std::max(std::fabs(d.x), std::fabs(d.y));
    };
    auto angleOf = [&](Vec2 p) {  // from the start, in the sweep's direction
        const float a = sign * (std::atan2(p.y, p.x) - std::atan2(start.y, start.x));
        // fmod keeps the sign of its input, so two whole turns are added first to make the angle
        // positive.
        return std::fmod(a + 4 * kPi, 2 * kPi);
    };
    std::vector<Vec2> corners{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    std::sort(corners.begin(), corners.end(), [&](Vec2 a, Vec2 b) { return angleOf(a) < angleOf(b); });
    // The centre must come first: past half a turn the outline is no longer convex, but a fan from
    // the centre still covers it exactly. Origin 0, clockwise, amount 0.25 gives (0, 0), (0, -1),
    // the corner (-1, -1) and (-1, 0), which is the lower-left quadrant.
    std::vector<Vec2> out{{0, 0}, at(0)};
    for (Vec2 c : corners)
        if (angleOf(c) < sweep) out.push_back(c);
    out.push_back(at(sweep));
    return out;
}

}  // namespace

std::uint32_t packColor(Color c) {
    const std::array<std::uint8_t, 4> bytes{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    std::uint32_t out = 0;
    // Copying bytes keeps red first in memory on any byte order; on a little-endian machine opaque
    // red reads as 0xff0000ff.
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<std::uint8_t*>(&out));
    return out;
}

void UiMesh::clear() {
    vertices.clear();
    indices.clear();
}

Rect UiMesh::bounds() const {
    if (vertices.empty()) return {};
    Vec2 lo = vertices[0].position, hi = lo;
    for (const UiVertex& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

// For a 64 by 32 picture at (64, 32) on a 256 by 256 page, min is (0.25, 0.25) and max is (0.5,
// 0.125); v falls from min to max.
UvRect uvRectOf(const Sprite& sprite) {
    const Sprite& texture = sprite.page() ? *sprite.page() : sprite;
    const PixelRect r = sprite.textureRect();
    const Vec2 size = texture.size();
    // Texture rows run from the top, so the picture's bottom has the larger v.
    return {{r.x / size.x, (r.y + r.height) / size.y}, {(r.x + r.width) / size.x, r.y / size.y}};
}

void appendQuad(UiMesh& mesh, Rect area, UvRect uv, std::uint32_t color) { appendRect(mesh, area, area, uv, color); }

void appendSliced(UiMesh& mesh, Rect area, UvRect uv, Vec2 pictureSize, Border border, float unitsPerPixel,
                  std::uint32_t color) {
    float left = border.left * unitsPerPixel, right = border.right * unitsPerPixel;
    float bottom = border.bottom * unitsPerPixel, top = border.top * unitsPerPixel;
    // Each axis shrinks on its own: borders of 30 and 30 in a width of 40 become 20 and 20, and
    // the middle column vanishes. The second test avoids dividing by zero when there are no
    // borders.
    if (left + right > area.width && left + right > 0) {
        const float k = area.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > area.height && bottom + top > 0) {
        const float k = area.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const std::array<float, 4> xs{area.x, area.x + left, area.x + area.width - right, area.x + area.width};
    const std::array<float, 4> ys{area.y, area.y + bottom, area.y + area.height - top, area.y + area.height};
    const Vec2 d = uv.max - uv.min;
    // These cuts use the unshrunk borders, so a shrunk border still shows its whole strip of the
    // picture.
    const std::array<float, 4> us{uv.min.x, uv.min.x + d.x * border.left / pictureSize.x,
                                  uv.max.x - d.x * border.right / pictureSize.x, uv.max.x};
    const std::array<float, 4> vs{uv.min.y, uv.min.y + d.y * border.bottom / pictureSize.y,
                                  uv.max.y - d.y * border.top / pictureSize.y, uv.max.y};
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t i = 0; i < 3; ++i) {
            // The cell is also its own texture area, so its slice of the picture stretches over
            // this cell alone.
            const Rect cell = Rect::fromMinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
            appendRect(mesh, cell, cell, {{us[i], vs[j]}, {us[i + 1], vs[j + 1]}}, color);
        }
}

void appendFilled(UiMesh& mesh, Rect area, UvRect uv, const FillSpec& fill, std::uint32_t color) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    Rect part = area;
    switch (fill.method) {
        case FillMethod::Horizontal:
            part.width = area.width * amount;
            // The part moves to the far side while the texture area stays whole: at amount 0.25 in
            // a width of 200, it covers x 150 to 200 and the last quarter of u.
            if (fill.origin == 1) part.x = area.x + area.width - part.width;
            return appendRect(mesh, part, area, uv, color);
        case FillMethod::Vertical:
            part.height = area.height * amount;
            if (fill.origin == 1) part.y = area.y + area.height - part.height;
            return appendRect(mesh, part, area, uv, color);
        case FillMethod::Radial360: {
            std::vector<Vec2> points = radialOutline(fill.origin, fill.clockwise, amount);
            const Vec2 half = area.size() / 2, centre = area.center();
            for (Vec2& p : points) p = centre + mul(p, half);
            return appendFan(mesh, area, uv, points, color);
        }
    }
}

Affine2 Affine2::of(const Transform& t) {
    // Three transformed points are enough for the map. With scale 2 at (10, 5), ex is (2, 0) and
    // ey is (0, 2), so (3, 4) lands on (16, 13).
    const Vec2 o = t.transformPoint({0, 0, 0}).xy();
    return {o, t.transformPoint({1, 0, 0}).xy() - o, t.transformPoint({0, 1, 0}).xy() - o};
}

// Overwrites positions in place, so each range of vertices may go through it only once.
void transformVertices(UiMesh& mesh, std::size_t firstVertex, const Affine2& toWorld) {
    for (std::size_t i = firstVertex; i < mesh.vertices.size(); ++i)
        mesh.vertices[i].position = toWorld.apply(mesh.vertices[i].position);
}

}  // namespace engine
