// Vertex lists of images: nine-sliced, filled, and where atlas pixels map.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "RenderTestPictures.h"
#include "engine/render/UiGeometry.h"
#include "../ui/UiFixture.h"

using namespace engine;
using testing_support::UiTest;

namespace {

// Checks the triangles that the UI geometry functions append to a mesh, without drawing anything.
// A test gives appendSliced or appendFilled an empty mesh and a rectangle, then measures the
// result through the helpers below: the cut positions, the total area, and whether a point is
// covered. Area and coverage complement each other, since a gap or an overlap changes the sum
// while a point test tells which part was filled. The last test leaves meshes aside and checks the
// uv corners of sprites.
constexpr UvRect kWhole{{0, 0}, {1, 1}};

// The set sorts the values and merges only exactly equal floats, so cells that meet at a cut must
// compute the very same coordinate there or the list grows.
std::vector<float> distinct(const UiMesh& m, float Vec2::*axis, bool uv) {
    std::set<float> values;
    for (const UiVertex& v : m.vertices) values.insert((uv ? v.uv : v.position).*axis);
    return {values.begin(), values.end()};
}

// Each cross product is made positive, so winding does not matter, and triangles that overlap are
// counted twice.
float triangleArea(const UiMesh& m) {
    float sum = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                   c = m.vertices[m.indices[i + 2]].position;
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

bool covers(const UiMesh& m, Vec2 p) {
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                   c = m.vertices[m.indices[i + 2]].position;
        // The sign tells on which side of the edge u to v the point lies. Three equal signs mean
        // inside for either winding, and zero counts as inside, so points tested for being outside
        // must stay off the edges.
        auto side = [&](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

struct SliceCase {
    const char* what;
    Rect area;
    Border border;
    float unitsPerPixel;
    std::vector<float> xs, ys, us, vs;
    // Quads expected, at six indices each.
    std::size_t cells;
};

}  // namespace

TEST(UiGeometryTest, NineSliceKeepsBordersAndStretchesTheMiddle) {
    // Borders are in picture pixels, left first and right third. In the narrow case 2 + 4 exceeds
    // the width of 3, so both are halved to 1 and 2 and meet at x = 1. The uv cuts stay at 2/12
    // and 8/12, which is why there are three xs but four us.
    const SliceCase cases[] = {
        {"borders fit", {10, 20, 200, 100}, {2, 2, 2, 2}, 1, {10, 12, 208, 210}, {20, 22, 118, 120},
         {0, 2.0f / 12, 10.0f / 12, 1}, {0, 2.0f / 12, 10.0f / 12, 1}, 9},
        {"half the pixels per unit draw borders twice as wide", {0, 0, 100, 100}, {3, 0, 3, 0}, 2, {0, 6, 94, 100},
         {0, 100}, {0, 0.25f, 0.75f, 1}, {0, 1}, 3},
        {"too narrow: borders shrink in proportion, no middle", {0, 0, 3, 50}, {2, 0, 4, 0}, 1, {0, 1, 3}, {0, 50},
         {0, 2.0f / 12, 8.0f / 12, 1}, {0, 1}, 2},
        {"no borders: one cell", {0, 0, 40, 40}, {}, 1, {0, 40}, {0, 40}, {0, 1}, {0, 1}, 1},
    };
    for (const SliceCase& c : cases) {
        SCOPED_TRACE(c.what);
        UiMesh m;
        appendSliced(m, c.area, kWhole, {12, 12}, c.border, c.unitsPerPixel, 0);
        EXPECT_EQ(m.indices.size(), c.cells * 6);
        auto near = [](const std::vector<float>& a, const std::vector<float>& b) {
            // The sizes are compared first because std::equal reads as many elements from b as a
            // has.
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](float x, float y) { return std::fabs(x - y) < 1e-4f; });
        };
        EXPECT_TRUE(near(distinct(m, &Vec2::x, false), c.xs));
        EXPECT_TRUE(near(distinct(m, &Vec2::y, false), c.ys));
        EXPECT_TRUE(near(distinct(m, &Vec2::x, true), c.us));
        EXPECT_TRUE(near(distinct(m, &Vec2::y, true), c.vs));
        EXPECT_NEAR(triangleArea(m), c.area.width * c.area.height, 1e-2);
    }
}

TEST(UiGeometryTest, LinearFillsShowThePartFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect shown;
    } cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {0, 0, 25, 40}},
        {FillMethod::Horizontal, 1, 0.25f, {75, 0, 25, 40}},
        {FillMethod::Vertical, 0, 0.5f, {0, 0, 100, 20}},
        {FillMethod::Vertical, 1, 0.5f, {0, 20, 100, 20}},
        {FillMethod::Horizontal, 0, 1, {0, 0, 100, 40}},
    };
    for (const Case& c : cases) {
        UiMesh m;
        appendFilled(m, {0, 0, 100, 40}, kWhole, {c.method, c.origin, true, c.amount}, 0);
        EXPECT_EQ(m.bounds(), c.shown);
        // The picture is cut, not squeezed: uv follows the position.
        for (const UiVertex& v : m.vertices) EXPECT_EQ(v.uv, (Vec2{v.position.x / 100, v.position.y / 40}));
    }
    // An amount of zero must add no triangles, not even flat ones.
    UiMesh none;
    appendFilled(none, {0, 0, 100, 40}, kWhole, {FillMethod::Radial360, 0, true, 0}, 0);
    EXPECT_TRUE(none.indices.empty());
}

TEST(UiGeometryTest, RadialFillSweepsFromItsOriginInItsDirection) {
    struct Case {
        const char* what;
        int origin;
        bool clockwise;
        // Kept to multiples of an eighth: elsewhere area is not proportional to angle. A sixteenth
        // would cover about 0.052 of the square, not 0.0625.
        float amount;
        std::vector<Vec2> inside, outside;  // in the unit square [-1, 1]² around the centre
    } cases[] = {
        {"bottom, clockwise: the lower left quarter", 0, true, 0.25f, {{-0.5f, -0.5f}}, {{0.5f, -0.5f}, {-0.5f, 0.5f}}},
        {"bottom, counter-clockwise: the lower right", 0, false, 0.25f, {{0.5f, -0.5f}}, {{-0.5f, -0.5f}}},
        {"top, clockwise: the upper right", 2, true, 0.25f, {{0.5f, 0.5f}}, {{-0.5f, 0.5f}, {0.5f, -0.5f}}},
        {"right, clockwise, three quarters", 1, true, 0.75f, {{0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 0.5f}}, {{0.5f, 0.5f}}},
        {"an eighth reaches the corner", 0, true, 0.125f, {{-0.5f, -0.9f}}, {{-0.9f, -0.5f}}},
        {"whole", 3, false, 1, {{0.9f, 0.9f}, {-0.9f, -0.9f}, {0.9f, -0.9f}, {-0.9f, 0.9f}}, {}},
    };
    const Rect area{10, 20, 200, 100};  // not square: angles are measured as if it were
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiMesh m;
        appendFilled(m, area, kWhole, {FillMethod::Radial360, c.origin, c.clockwise, c.amount}, 0);
        // Scales by half the width and half the height separately. The eighth's inside point
        // (-0.5, -0.9) lands 50 left of and 45 below the centre, over 45 degrees from straight
        // down, yet it counts as inside because the sweep is measured in the unit square.
        auto at = [&](Vec2 unit) { return area.center() + mul(unit, area.size() / 2); };
        for (Vec2 p : c.inside) EXPECT_TRUE(covers(m, at(p))) << p.x << "," << p.y;
        for (Vec2 p : c.outside) EXPECT_FALSE(covers(m, at(p))) << p.x << "," << p.y;
        // Quarters and eighths end on corners or edge centres: their share of the area is exact.
        EXPECT_NEAR(triangleArea(m), c.amount * area.width * area.height, 1);
    }
}

TEST_F(UiTest, AtlasRegionsMapToTheirPixelsWithRowsFromTheTop) {
    testing_support::addTestAtlas(engine());
    auto green = Resources::load<Sprite>("Test/green");  // [12, 0, 8, 8] of a 20 × 12 page
    ASSERT_NE(green, nullptr);
    const UvRect uv = uvRectOf(*green);
    // Here min means the lower left corner, not the smaller numbers: the region's rows run from 0
    // to 8, so its bottom edge is v = 8/12 and its top edge v = 0.
    EXPECT_EQ(uv.min, (Vec2{12.0f / 20, 8.0f / 12}));  // its lower left: the bottom row is the larger v
    EXPECT_EQ(uv.max, (Vec2{1, 0}));
    // 3 × 5 pixels of four bytes make the 60. A sprite with its own pixels spans the full range,
    // with v running downwards as on a page.
    auto own = Sprite::fromPixels(3, 5, std::vector<std::uint8_t>(60));
    EXPECT_EQ(uvRectOf(*own).min, (Vec2{0, 1}));
    EXPECT_EQ(uvRectOf(*own).max, (Vec2{1, 0}));
}
