/*
 * Resolves slash-separated names to single objects of the running UI and checks the pointer that
 * comes back. The tests build small trees in which the same name occurs in several places: first
 * they settle which objects match a path at all, then which match wins by draw order. The last one
 * taps at the found widget's screen position, so the tap goes to whatever lies on top there.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetPath.h"

using namespace engine;
using testing_support::UiTest;

TEST_F(UiTest, PathSegmentsAreDescendantsOfTheOneBefore) {
    GameObject& canvas = makeCanvas().gameObject();
    GameObject& panel = createUiObject("MainPanel", &canvas);
    GameObject& form = createUiObject("Form", &panel);
    GameObject& play = createUiObject("playOneBtn", &form);
    createUiObject("playOneBtn", &canvas);  // same name outside the panel

    // Form may be skipped because a segment needs only to lie somewhere below the one before. The
    // playOneBtn made later under the canvas has no MainPanel above it and so does not compete.
    EXPECT_EQ(findWidget("MainPanel/playOneBtn"), &play);
    EXPECT_EQ(findWidget("Canvas/MainPanel/Form/playOneBtn"), &play);
    EXPECT_EQ(findWidget("Form/playOneBtn"), &play);
    EXPECT_EQ(findWidget("playOneBtn/MainPanel"), nullptr);
    EXPECT_EQ(findWidget("MainPanel/Missing"), nullptr);
    EXPECT_EQ(findWidget(""), nullptr);

    form.setActive(false);
    // play itself was not switched off; an inactive ancestor is enough to leave it out.
    EXPECT_EQ(findWidget("MainPanel/playOneBtn"), nullptr);
    EXPECT_EQ(findWidget("MainPanel/playOneBtn", true), &play);
}

TEST_F(UiTest, AmongSeveralMatchesTheTopMostWins) {
    GameObject& canvas = makeCanvas().gameObject();
    GameObject& shop = createUiObject("ShopPanel", &canvas);
    GameObject& shopClose = createUiObject("closeBtn", &shop);
    GameObject& sign = createUiObject("SignPanel", &canvas);
    GameObject& signClose = createUiObject("closeBtn", &sign);
    EXPECT_EQ(findWidget("closeBtn"), &signClose);  // the later panel draws above
    shop.setAsLastSibling();
    EXPECT_EQ(findWidget("closeBtn"), &shopClose);

    GameObject& overlay = makeCanvas("Overlay", 10).gameObject();
    GameObject& overlayClose = createUiObject("closeBtn", &overlay);
    EXPECT_EQ(findWidget("closeBtn"), &overlayClose);
    // Canvas order counts before sibling order: below the first canvas the overlay loses, however
    // late it was made.
    overlay.getComponent<Canvas>()->setSortingOrder(-1);
    EXPECT_EQ(findWidget("closeBtn"), &shopClose);

    // A deeper object of an earlier panel is still below a later panel.
    GameObject& deep = createUiObject("closeBtn", &createUiObject("Inner", &sign));
    EXPECT_EQ(findWidget("closeBtn"), &shopClose);
    shop.setAsFirstSibling();
    // Both matches in SignPanel are now in the top panel; deep sits in Inner, a later sibling of
    // signClose, and so draws above it.
    EXPECT_EQ(findWidget("closeBtn"), &deep);
}

TEST_F(UiTest, TappingAPathGoesThroughTheEventSystem) {
    Screen::setSize(1080, 2400);
    GameObject& canvas = makeCanvas().gameObject();
    Button& free = makeBox("freeBtn", canvas, {200, -400}, {360, 120}).addComponent<Button>();
    int clicks = 0;
    free.onClick.subscribe([&] { ++clicks; });
    GameObject* found = findWidget("Canvas/freeBtn");
    ASSERT_EQ(found, &free.gameObject());
    tap(rect(*found).screenCenter());
    EXPECT_EQ(clicks, 1);

    makeBox("Cover", canvas, {0, 0}, {1920, 4000});  // a covered widget receives nothing
    tap(rect(*found).screenCenter());
    EXPECT_EQ(clicks, 1);
}
