/*
 * Checks how a canvas turns reference units into screen pixels, and what happens to it when the
 * screen changes, when it sits inside another canvas and when it is loaded from an asset. The
 * tests set a screen size and then read back the scale factor, the world rectangle in pixels and
 * the size in reference units. Size times scale gives pixels, which is how the expected values are
 * worked out. Errors are looked up in the fixture's log.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/DrawOrder.h"

using namespace engine;
using testing_support::UiTest;

namespace {

struct ScalerCase {
    int width, height;
    // Weight between the two ratios: 0 takes the width ratio, 1 the height ratio, and values
    // between blend their logarithms.
    float match;
    float scale;  // worked out by hand for the 1920 × 1080 design
};

}  // namespace

TEST_F(UiTest, ScalerMatchesWidthOrHeightOfTheDesignResolution) {
    const ScalerCase cases[] = {
        {1080, 2400, 0, 1080.0f / 1920},  // tall phone, match width: 0.5625
        {2400, 1080, 1, 1080.0f / 1080},  // wide phone, match height: 1
        {2400, 1080, 0, 2400.0f / 1920},  // wide phone, match width: 1.25
        {3840, 2160, 0.5f, 2},            // both ratios 2
        // halfway in log space: sqrt(0.5625 × 2.2222) = sqrt(1.25)
        {1080, 2400, 0.5f, std::sqrt(1.25f)},
    };
    // One canvas serves all cases, so each case also checks that values from the previous one are
    // replaced.
    Canvas& canvas = makeCanvas();
    CanvasScaler& scaler = *canvas.getComponent<CanvasScaler>();
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        Screen::setSize(c.width, c.height);
        scaler.setMatchWidthOrHeight(c.match);
        // No frame runs after the setters, so the scale has to be current as soon as it is read.
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4);
        // The canvas covers the screen in pixels, laid out in reference units.
        const Rect world = rect(canvas.gameObject()).worldRect();
        EXPECT_NEAR(world.x, 0, 1e-2);
        EXPECT_NEAR(world.width, c.width, 1e-2);
        EXPECT_NEAR(world.height, c.height, 1e-2);
        // In the first case 1080 / 0.5625 gives back the design width of 1920 units.
        EXPECT_NEAR(rect(canvas.gameObject()).size().x, c.width / c.scale, 1e-2);
    }
}

TEST_F(UiTest, CanvasFollowsScreenChangesAndRefusesEmptySizes) {
    Canvas& canvas = makeCanvas();
    GameObject& stretch = createUiObject("Full", &canvas.gameObject());
    rect(stretch).setAnchorMin({0, 0});
    rect(stretch).setAnchorMax({1, 1});
    rect(stretch).setSizeDelta({0, 0});
    int events = 0;
    Screen::resized().subscribe([&](int w, int h) {
        ++events;
        EXPECT_EQ(w, 1280);
        EXPECT_EQ(h, 720);
    });
    Screen::setSize(1280, 720);
    Screen::setSize(1280, 720);  // no change, no event
    EXPECT_EQ(events, 1);
    EXPECT_NEAR(rect(stretch).worldRect().width, 1280, 1e-2);
    EXPECT_NEAR(rect(stretch).size().x, 1920, 1e-2);  // reference units at scale 2/3

    // A refused size keeps the old one. If it were announced, the subscriber's check for 1280
    // would fail as well.
    Screen::setSize(0, 720);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Screen: invalid size 0x720"));
    EXPECT_EQ(Screen::width(), 1280);
}

TEST_F(UiTest, ScreenPointToLocalPointOnAScaledCanvas) {
    Screen::setSize(1080, 2400);  // scale 0.5625, canvas centre at (540, 1200)
    Canvas& canvas = makeCanvas();
    GameObject& box = makeBox("Box", canvas.gameObject(), {100, 200}, {200, 100});
    const Vec2 centre = rect(box).screenCenter();
    EXPECT_NEAR(centre.x, 540 + 100 * 0.5625f, 1e-3);
    EXPECT_NEAR(centre.y, 1200 - 200 * 0.5625f, 1e-3);  // screen y grows downwards

    // The offset divided by the scale is (100, 50). The y sign flips because local y grows
    // upwards, which gives the box's lower-right corner.
    auto local = rect(box).screenPointToLocalPoint({centre.x + 56.25f, centre.y + 28.125f});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 100, 1e-3);  // 56.25 px are 100 reference units
    EXPECT_NEAR(local->y, -50, 1e-3);
    // Half the box is 100 units or 56.25 px, so the edge lies between these two points.
    EXPECT_TRUE(rect(box).containsScreenPoint({centre.x + 56, centre.y}));
    EXPECT_FALSE(rect(box).containsScreenPoint({centre.x + 57, centre.y}));

    // A zero x scale flattens the box, so the mapping has no inverse and the result is empty.
    rect(box).setLocalScale({0, 1, 1});
    EXPECT_FALSE(rect(box).screenPointToLocalPoint(centre).has_value());
}

TEST_F(UiTest, CanvasWithoutLayoutRectangleIsReported) {
    GameObject::create("Plain").addComponent<Canvas>();
    EXPECT_TRUE(log.contains(LogLevel::Error, "Canvas on Plain needs a layout rectangle"));
}

TEST_F(UiTest, CanvasLoadedFromAssetAppliesItsScaler) {
    Screen::setSize(1080, 2400);
    // The canvas is listed before its scaler, the reverse of makeCanvas(), so the scaler must also
    // take effect on a canvas that already exists.
    AssetStore::current().addMemoryAsset("UI/Canvas", "json", R"({
        "name": "Canvas", "rect": {},
        "components": [ { "type": "Canvas", "sortingOrder": 3 },
                        { "type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1 } ] })");
    GameObject* root = instantiate("UI/Canvas");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(log.contains(LogLevel::Error, ""));
    Canvas* canvas = root->getComponent<Canvas>();
    EXPECT_EQ(canvas->sortingOrder(), 3);
    EXPECT_NEAR(canvas->scaleFactor(), 2400.0f / 1080, 1e-4);
    EXPECT_NEAR(rect(*root).worldRect().height, 2400, 1e-2);
}

TEST_F(UiTest, CanvasInsideACanvasIsPartOfIt) {
    Canvas& root = makeCanvas("Root", 0);
    GameObject& inner = createUiObject("Inner", &root.gameObject());
    rect(inner).setSizeDelta({300, 200});
    rect(inner).setAnchoredPosition({100, 0});
    Canvas& nested = inner.addComponent<Canvas>();
    nested.setSortingOrder(50);
    // Resizing after the nesting would expose an inner canvas that still fits itself to the
    // screen: its sizeDelta would change.
    Screen::setSize(1280, 720);
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_EQ(rect(inner).sizeDelta(), (Vec2{300, 200}));  // not stretched over the screen
    EXPECT_EQ(rootCanvasOf(inner), &root);
    EXPECT_EQ(rootCanvasesInDrawOrder(false), (std::vector<Canvas*>{&root}));
}
