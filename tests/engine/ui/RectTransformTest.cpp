/*
 * Checks how anchors, offsets, pivot, scale and rotation decide where a rectangle lies in the
 * world, first through the setters and then through JSON assets. On each axis a corner is the
 * anchor times the parent's size plus the offset, and the size is the anchor span plus sizeDelta.
 * Most tests use a parent whose lower-left corner is the origin, so unscaled world coordinates are
 * also distances from that corner. No frame is run: results are read straight after the setters.
 */
#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/assets/Prefab.h"

using namespace engine;
using testing_support::UiTest;

namespace {

void expectRect(const Rect& r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 1e-3);
    EXPECT_NEAR(r.y, want.y, 1e-3);
    EXPECT_NEAR(r.width, want.width, 1e-3);
    EXPECT_NEAR(r.height, want.height, 1e-3);
}

// A 400 × 200 parent with its lower-left corner at the world origin.
struct Layout : UiTest {
    GameObject* parent = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        parent = &createUiObject("Parent");
        rect(*parent).setSizeDelta({400, 200});
        // The pivot is what gets placed at the origin, so moving it to the lower-left corner puts
        // that corner there.
        rect(*parent).setPivot({0, 0});
    }
    // Makes a new child on each call, so keep the reference to go on working with the same one.
    RectTransform& child() { return rect(createUiObject("Child", parent)); }
};

struct AnchorCase {
    const char* what;
    // offsetMin runs from the lower-left anchor to the lower-left corner, offsetMax from the
    // upper-right anchor to the upper-right corner. Insets at the right and top are therefore
    // negative.
    Vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    Rect world;
};

}  // namespace

TEST_F(Layout, CornersAreAnchorTimesParentSizePlusOffset) {
    // For the stretched case the corners are (0 + 10, 0 + 20) and (400 - 30, 200 - 40), that is
    // (10, 20) and (370, 160), so the size is 360 × 140.
    const AnchorCase cases[] = {
        {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -20}, {50, 20}, {150, 80, 100, 40}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {-30, -40}, {10, 20, 360, 140}},
        {"top-right corner, own pivot", {1, 1}, {1, 1}, {1, 1}, {-60, -30}, {-10, -5}, {340, 170, 50, 25}},
        {"left half, stretched tall", {0, 0}, {0.5f, 1}, {0, 0.5f}, {5, 0}, {0, 0}, {5, 0, 195, 200}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& r = child();
        r.setAnchorMin(c.anchorMin);
        r.setAnchorMax(c.anchorMax);
        r.setPivot(c.pivot);
        r.setOffsetMin(c.offsetMin);
        r.setOffsetMax(c.offsetMax);
        expectRect(r.worldRect(), c.world);
        EXPECT_NEAR(r.offsetMin().x, c.offsetMin.x, 1e-3);
        EXPECT_NEAR(r.offsetMax().y, c.offsetMax.y, 1e-3);
    }
}

TEST_F(Layout, SettingOneOffsetKeepsTheOtherCorner) {
    RectTransform& r = child();
    r.setAnchorMin({0, 0});
    r.setAnchorMax({1, 1});
    // The upper corner is set first here, the reverse of the table test, so each setter has to
    // leave the opposite corner alone.
    r.setOffsetMax({-30, -40});
    r.setOffsetMin({10, 20});
    expectRect(r.worldRect(), {10, 20, 360, 140});
    // offsetMax minus offsetMin. It is negative because the rectangle is smaller than the span of
    // its anchors.
    EXPECT_EQ(r.sizeDelta(), (Vec2{-40, -60}));
}

TEST_F(Layout, StretchedChildFollowsItsParentsSize) {
    RectTransform& r = child();
    r.setAnchorMin({0, 0});
    r.setAnchorMax({1, 1});
    r.setOffsetMin({10, 10});
    r.setOffsetMax({-10, -10});
    RectTransform& grandchild = rect(createUiObject("Grandchild", &r.gameObject()));
    grandchild.setAnchorMin({1, 1});
    grandchild.setAnchorMax({1, 1});
    grandchild.setSizeDelta({20, 20});

    // Only the outermost size changes. The child becomes 780 × 580 at (10, 10), and the grandchild
    // is centred on its upper-right corner, (790, 590).
    rect(*parent).setSizeDelta({800, 600});
    expectRect(r.worldRect(), {10, 10, 780, 580});
    expectRect(grandchild.worldRect(), {780, 580, 20, 20});
}

TEST_F(Layout, LocalPositionAndAnchoredPositionStayInStep) {
    RectTransform& r = child();  // centre anchors: reference point (200, 100)
    r.setAnchoredPosition({30, -10});
    EXPECT_EQ(r.localPosition(), (Vec3{230, 90, 0}));
    // Relative to the reference point (200, 100) this is (0, -1100).
    r.setLocalPosition({200, -1000, 0});  // what a slide-out tween does
    EXPECT_EQ(r.anchoredPosition(), (Vec2{0, -1100}));
    r.translate({5, 0, 0});
    EXPECT_EQ(r.anchoredPosition(), (Vec2{5, -1100}));
}

TEST_F(Layout, ScaledAndRotatedParentMovesTheWorldCorners) {
    rect(*parent).setLocalScale({2, 2, 1});
    RectTransform& r = child();
    r.setSizeDelta({10, 10});
    // Unscaled, the child runs from (195, 95) to (205, 105); the parent's scale doubles both
    // corners about the origin.
    expectRect(r.worldRect(), {390, 190, 20, 20});
    rect(*parent).setLocalEulerAngles({0, 0, 90});
    const Rect turned = r.worldRect();  // centre (400, 200) turned a quarter about the origin
    EXPECT_NEAR(turned.center().x, -200, 1e-3);
    EXPECT_NEAR(turned.center().y, 400, 1e-3);
}

TEST_F(UiTest, AssetLayoutDoesNotDependOnFieldOrder) {
    // JSON objects are read in key order, so "offsetMin" arrives before "pivot".
    AssetStore::current().addMemoryAsset("UI/Layout", "json", R"({
        "name": "Root", "rect": { "size": [400, 200], "pivot": [0, 0] },
        "children": [
          { "name": "Form", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1],
                                      "offsetMin": [10, 20], "offsetMax": [-30, -40] } },
          { "name": "Label", "components": [ { "type": "Image" } ] },
          { "name": "Moved", "rect": { "position": [5, 6, 7], "scale": [2, 2, 1] } } ] })");
    GameObject* root = instantiate("UI/Layout");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(log.contains(LogLevel::Error, ""));
    // Same insets as in the table test but another pivot: once the offsets are given, the pivot
    // must not shift the corners.
    expectRect(rect(*root->findDescendant("Form")).worldRect(), {10, 20, 360, 140});
    // A child without "rect" under a rectangle is a rectangle (default 100 × 100, centred).
    RectTransform* label = rectTransformOf(*root->findDescendant("Label"));
    ASSERT_NE(label, nullptr);
    expectRect(label->worldRect(), {150, 50, 100, 100});
    // "position" of a rectangle is its anchored position (and depth).
    RectTransform& moved = rect(*root->findDescendant("Moved"));
    EXPECT_EQ(moved.anchoredPosition(), (Vec2{5, 6}));
    EXPECT_EQ(moved.localPosition(), (Vec3{205, 106, 7}));
    // The scale doubles 100 × 100 about the central pivot at (205, 106), so the lower-left corner
    // is 100 units away on each axis.
    expectRect(moved.worldRect(), {105, 6, 200, 200});
}

TEST_F(UiTest, UnknownRectFieldIsReportedAndTheRestLoads) {
    AssetStore::current().addMemoryAsset("UI/Bad", "json",
                                     R"({ "name": "Root", "rect": { "sise": [1, 2], "size": [30, 40] } })");
    GameObject* root = instantiate("UI/Bad");
    ASSERT_NE(root, nullptr);
    // In key order "sise" comes before "size", so loading has to carry on past the bad field to
    // reach the good one.
    EXPECT_TRUE(log.contains(LogLevel::Error, "unknown field \"sise\""));
    EXPECT_EQ(rect(*root).sizeDelta(), (Vec2{30, 40}));
}
