/*
 * Exercises the widgets one at a time on a canvas without a real screen: a test sets fields or
 * sends touches, then reads the derived values back. Pictures come from generated PNG bytes or raw
 * pixels, registered in the asset store before anything loads them by path. The scrolling tests
 * share one prepared list, and the last two build panels from JSON, once with valid fields and
 * once with wrong ones, and read the log as part of the result.
 */
#include "TestPng.h"
#include "UiFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;
using testing_support::UiTest;

namespace {

// Four bytes for each pixel, all 200: a 64 × 32 picture takes 8192 bytes. Tests compare sizes and
// never look at the colour.
std::string pngOf(int w, int h) {
    return testing_support::encodePng(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 200));
}

}  // namespace

TEST_F(UiTest, OpacityMultipliesThroughNestedGroups) {
    Canvas& canvas = makeCanvas();
    GameObject& panel = createUiObject("Panel", &canvas.gameObject());
    auto& panelGroup = panel.addComponent<CanvasGroup>();
    GameObject& form = createUiObject("Form", &panel);
    auto& formGroup = form.addComponent<CanvasGroup>();
    Image& image = *makeBox("Icon", form, {0, 0}, {10, 10}).getComponent<Image>();
    // Blue lies above 1 on purpose, for the drawColor check at the end; 0.8 is the image's own
    // share of each product below.
    image.color = {1, 0.5f, 2, 0.8f};

    panelGroup.alpha = 0.5f;
    formGroup.alpha = 0.5f;
    // 0.8 × 0.5 × 0.5 = 0.2: the image's own alpha times that of both groups above it.
    EXPECT_FLOAT_EQ(image.effectiveAlpha(), 0.8f * 0.5f * 0.5f);
    formGroup.setEnabled(false);  // a disabled group has no effect
    EXPECT_FLOAT_EQ(image.effectiveAlpha(), 0.8f * 0.5f);
    // The limit applies where the alpha is used: without it the product would be 0.8 × 1.7 = 1.36.
    // The form group is still disabled and adds no factor.
    panelGroup.alpha = 1.7f;  // an overshooting tween counts as fully opaque
    EXPECT_FLOAT_EQ(image.effectiveAlpha(), 0.8f);
    const Color c = image.drawColor();
    EXPECT_EQ(c.b, 1);  // channels above 1 act as 1
    EXPECT_FLOAT_EQ(c.a, 0.8f);
}

TEST_F(UiTest, SpritesFromAssetsAndPixels) {
    AssetStore::current().addMemoryAsset("UI/Sprites/coin", "png", pngOf(64, 32));
    AssetStore::current().addMemoryAsset("UI/Sprites/broken", "png", "not a picture");
    auto coin = Resources::load<Sprite>("UI/Sprites/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->size(), (Vec2{64, 32}));
    EXPECT_FALSE(coin->encoded().empty());
    // A file that cannot be decoded gives null and an error in the log, so callers have to test
    // the pointer.
    EXPECT_EQ(Resources::load<Sprite>("UI/Sprites/broken"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "\"UI/Sprites/broken\" is not a PNG or JPEG picture"));
    // The first chunk alone (what the web build holds of a served atlas page)
    // gives the size; a first chunk no decoder takes is refused.
    AssetStore::current().addMemoryAsset("UI/Sprites/header", "png", pngOf(64, 32).substr(0, 33));
    // The 33 bytes are the 8-byte PNG signature and the complete IHDR chunk: 4 bytes of length, 4
    // of type, 13 of data and 4 of checksum. Width and height are in there, so no pixel data is
    // needed for the size.
    ASSERT_NE(Resources::load<Sprite>("UI/Sprites/header"), nullptr);
    EXPECT_EQ(Resources::load<Sprite>("UI/Sprites/header")->size(), (Vec2{64, 32}));
    std::string badColour = pngOf(64, 32);
    // Byte 25 is the colour type: 8 bytes of signature, 8 of chunk length and type, then 4 of
    // width, 4 of height and 1 of bit depth. PNG defines the types 0, 2, 3, 4 and 6, so 5 is
    // refused although the size can still be read.
    badColour[25] = 5;
    AssetStore::current().addMemoryAsset("UI/Sprites/bad-colour", "png", badColour);
    EXPECT_EQ(Resources::load<Sprite>("UI/Sprites/bad-colour"), nullptr);

    // 2 × 2 pixels of 4 bytes need exactly these 16 bytes.
    auto host = Sprite::fromPixels(2, 2, std::vector<std::uint8_t>(16, 255), {0, 0});
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->pivot(), (Vec2{0, 0}));
    // 3 × 2 pixels would need 24 bytes, so a buffer of 16 is refused.
    EXPECT_EQ(Sprite::fromPixels(3, 2, std::vector<std::uint8_t>(16, 255)), nullptr);
    // The product of two negative sides is positive and 4 × 4 = 16 matches the buffer, so the
    // length test alone would let this through; the sides have to be tested themselves.
    EXPECT_EQ(Sprite::fromPixels(-2, -2, std::vector<std::uint8_t>(16, 255)), nullptr);
}

TEST_F(UiTest, ImageNativeSizeFillAndSlice) {
    Canvas& canvas = makeCanvas();
    GameObject& o = makeBox("Icon", canvas.gameObject(), {0, 0}, {10, 10});
    Image& image = *o.getComponent<Image>();
    rect(o).setAnchorMax({1, 1});  // stretched: native size fixes the anchors again
    image.setNativeSize();         // no picture: nothing to do
    image.sprite = Sprite::fromPixels(40, 20, std::vector<std::uint8_t>(40 * 20 * 4), {0.5f, 0.5f}, 50);
    image.setNativeSize();
    // With both anchors on one point the size no longer depends on the parent.
    EXPECT_EQ(rect(o).anchorMax(), rect(o).anchorMin());
    // 100 pixels per unit would give the size in pixels; at 50 it is 40 × 100 / 50 = 80 by 20 ×
    // 100 / 50 = 40.
    EXPECT_EQ(rect(o).size(), (Vec2{80, 40}));  // 50 pixels per unit draw twice as large

    // The fill amount is held within 0 to 1, so 1.4 reads back as 1 and -1 as 0.
    image.setFillAmount(1.4f);
    EXPECT_EQ(image.fillAmount(), 1);
    image.setFillAmount(-1);
    EXPECT_EQ(image.fillAmount(), 0);
    image.setSlice({32, 32, 32, 32});
    // setSlice sets the type along with the border; the caller need not switch to Sliced
    // separately.
    EXPECT_EQ(image.type, ImageType::Sliced);
    EXPECT_EQ(image.sliceBorder().left, 32);
}

TEST_F(UiTest, SliderClampsAndDrivesItsFill) {
    Canvas& canvas = makeCanvas();
    GameObject& bar = makeBox("Bar", canvas.gameObject(), {0, 0}, {400, 20});
    GameObject& fill = createUiObject("Fill", &bar);
    Slider& slider = bar.addComponent<Slider>();
    slider.fillRect = rect(fill);
    std::vector<float> heard;
    slider.onValueChanged.subscribe([&](float v) { heard.push_back(v); });

    slider.setValue(0.25f);
    // The slider moves the fill's anchors, not its size: with the right anchor at 0.25 it covers
    // the left quarter of the bar, at whatever width the bar has.
    EXPECT_EQ(rect(fill).anchorMax(), (Vec2{0.25f, 1}));
    slider.setValue(3);
    EXPECT_EQ(slider.value(), 1);
    slider.setValue(1);  // unchanged: nobody hears of it
    // Listeners get the value after clamping, so the call with 3 is heard as 1. The following
    // setValue(1) then changes nothing and adds no entry.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1}));

    slider.setMaxValue(10);
    slider.setValue(5);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
    slider.setDirection(SliderDirection::TopToBottom);
    // The fill now hangs from the top, so its lower edge is at 1 - 0.5 = 0.5. The new direction
    // acts at once, without another setValue.
    EXPECT_EQ(rect(fill).anchorMin(), (Vec2{0, 0.5f}));
    fill.addComponent<Image>().type = ImageType::Filled;  // a filled image shows the value by its fill
    slider.setValue(2);
    // 2 of 10 gives 0.2.
    EXPECT_FLOAT_EQ(fill.getComponent<Image>()->fillAmount(), 0.2f);
    // The anchors are opened to the full bar again. Had they still followed the value, the lower
    // edge would be at 1 - 0.2 = 0.8 and the picture would be cut twice.
    EXPECT_EQ(rect(fill).anchorMin(), (Vec2{0, 0}));
}

namespace {

// A 400 × 300 viewport showing a 400 × 600 list anchored at its top, with an
// item near the top of the list.
struct Scroll : UiTest {
    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    Button* item = nullptr;
    int clicks = 0;
    void SetUp() override {
        UiTest::SetUp();
        Canvas& canvas = makeCanvas();
        GameObject& view = makeBox("Scroll", canvas.gameObject(), {0, 0}, {400, 300});
        scroll = &view.addComponent<ScrollRect>();
        content = &createUiObject("Content", &view);
        // Both anchors lie on the viewport's top edge and span its width, so a size delta of 0
        // means 400 wide and 600 is the height itself. With the pivot on the top edge too,
        // anchoredPosition.y is the distance scrolled down from the top.
        rect(*content).setAnchorMin({0, 1});
        rect(*content).setAnchorMax({1, 1});
        rect(*content).setPivot({0.5f, 1});
        rect(*content).setSizeDelta({0, 600});
        scroll->content = rect(*content);
        GameObject& box = makeBox("item", *content, {0, -150}, {300, 100});
        // Anchored to the list's top, the item's y of -150 counts from that edge, so it starts
        // inside the 300 high viewport and moves along with the list.
        rect(box).setAnchorMin({0.5f, 1});
        rect(box).setAnchorMax({0.5f, 1});
        item = &box.addComponent<Button>();
        item->onClick.subscribe([this] { ++clicks; });
    }
};

}  // namespace

TEST_F(Scroll, NormalizedPositionMovesTheContent) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // top of the list in view
    scroll->setVerticalNormalizedPosition(0);
    // 600 of list in 300 of viewport leave 300 to scroll, and the position counts from the bottom:
    // y = (1 - position) × 300, which is 300 at 0 and 150 at 0.5.
    EXPECT_NEAR(rect(*content).anchoredPosition().y, 300, 1e-3);
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(rect(*content).anchoredPosition().y, 150, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5);
}

TEST_F(Scroll, DragScrollsWithoutClickingAndClipsHits) {
    // A fixed point on the screen, read before any scrolling; it does not follow the item
    // afterwards.
    const Vec2 at = rect(item->gameObject()).screenCenter();
    touch(TouchAction::Down, at);
    frames(1);
    touch(TouchAction::Move, {at.x, at.y - 100});  // finger up the screen: the list follows
    frames(1);
    touch(TouchAction::Up, {at.x, at.y - 100});
    frames(1);
    // Press and release both belong to the gesture that began on the button, yet the drag takes it
    // over and no click results.
    EXPECT_EQ(clicks, 0);
    // Screen y grows downwards and canvas y upwards, so 100 less on the screen is 100 more here.
    EXPECT_NEAR(rect(*content).anchoredPosition().y, 100, 1e-3);

    // The item has moved up by 100 and is 100 high, so its lower edge is now 50 above this point:
    // the drag begins on the list beside it. It asks for far more than the 200 still left to
    // scroll.
    touch(TouchAction::Down, at);
    touch(TouchAction::Move, {at.x, at.y - 10000});
    touch(TouchAction::Up, {at.x, at.y - 10000});
    frames(3);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);  // held at the end

    // The item has scrolled out of the viewport: a tap where it is now hits the
    // page, not the item.
    tap(rect(item->gameObject()).screenCenter());
    EXPECT_EQ(clicks, 0);
    scroll->setVerticalNormalizedPosition(1);
    tap(rect(item->gameObject()).screenCenter());
    // The same tap counts once the item is back in view, so it was the clipping that kept it from
    // clicking above.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, TextLaysOutInItsRectangle) {
    Canvas& canvas = makeCanvas();
    GameObject& o = createUiObject("coins", &canvas.gameObject());
    rect(o).setSizeDelta({60, 100});
    Text& text = o.addComponent<Text>();
    text.setFontSize(20);
    text.setText("Hello 世界");
    // The width the text would like without wrapping, so the 60 wide rectangle plays no part. The
    // figures fit 10 for each of the six narrow characters, space included, and 20 for each of the
    // two wide ones: 60 + 40.
    EXPECT_EQ(text.preferredWidth(), 100);
    // Height does depend on the rectangle: 100 of text in a width of 60 takes two lines of 20.
    EXPECT_EQ(text.preferredHeight(), 40);
    ASSERT_EQ(text.layout().lines.size(), 2u);
    // Measured from the middle of the 60 × 100 rectangle: the left edge is at -30, the top at 50,
    // and the first line starts 16 below it, 0.8 of the font size.
    EXPECT_EQ(text.layout().lines[0].origin, (Vec2{-30, 50 - 16}));
    rect(o).setSizeDelta({200, 100});  // a wider rectangle lays out again
    EXPECT_EQ(text.layout().lines.size(), 1u);
    text.setText("");
    EXPECT_TRUE(text.layout().lines.empty());
}

TEST_F(UiTest, PanelAssetFillsEveryWidgetField) {
    // Has to be in the store before the panel is instantiated, because the panel names it by path.
    AssetStore::current().addMemoryAsset("UI/Sprites/btn", "png", pngOf(8, 8));
    AssetStore::current().addMemoryAsset("UI/TestPanel", "json", R"({
      "name": "TestPanel", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [ { "type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": false } ],
      "children": [
        { "name": "freeBtn", "rect": { "anchoredPosition": [0, -180], "size": [360, 120] },
          "components": [
            { "type": "Image", "sprite": "UI/Sprites/btn", "color": "#FF000080", "slice": [4, 4, 4, 4],
              "raycastTarget": false, "fillMethod": "Radial360", "fillAmount": 0.5, "fillOrigin": 2 },
            { "type": "Button", "interactable": false } ],
          "children": [ { "name": "Label", "components": [
            { "type": "Text", "text": "免费领取", "size": 44, "color": "#FFFFFF", "alignment": "MiddleCenter",
              "lineSpacing": 1.2, "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow" } ] } ] },
        { "name": "bar", "rect": { "size": [400, 20] },
          "components": [ { "type": "Slider", "fillRect": "@bar/Fill", "maxValue": 4, "value": 3,
                            "direction": "RightToLeft" } ],
          "children": [ { "name": "Fill" } ] },
        { "name": "scroll", "rect": {},
          "components": [ { "type": "ScrollRect", "content": "@scroll/Content", "clip": false, "vertical": true } ],
          "children": [ { "name": "Content" } ] } ] })");
    GameObject* panel = instantiate("UI/TestPanel");
    ASSERT_NE(panel, nullptr);
    // Turns each log line into a failure with its own text, so a field that the loader does not
    // know or cannot read shows up here by name.
    for (auto& line : log.lines()) ADD_FAILURE() << line.text;

    auto* free = panel->findDescendant("freeBtn");
    Image& image = *free->getComponent<Image>();
    EXPECT_NE(image.sprite, nullptr);
    // The last two hex digits are the alpha: 0x80 is 128 of 255.
    EXPECT_FLOAT_EQ(image.color.a, 128.0f / 255);
    EXPECT_EQ(image.type, ImageType::Sliced);
    EXPECT_FALSE(image.raycastTarget);
    EXPECT_EQ(image.fillMethod, FillMethod::Radial360);
    EXPECT_EQ(image.fillOrigin, 2);
    EXPECT_FALSE(free->getComponent<Button>()->interactable);
    Text& label = *panel->findDescendant("Label")->getComponent<Text>();
    EXPECT_EQ(label.text(), "免费领取");
    EXPECT_EQ(label.fontSize(), 44);
    EXPECT_EQ(label.alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(label.horizontalOverflow(), HorizontalWrapMode::Overflow);
    Slider& slider = *panel->findDescendant("bar")->getComponent<Slider>();
    EXPECT_EQ(slider.value(), 3);
    // 3 of 4 is 0.75, and from right to left the fill begins at 1 - 0.75 = 0.25.
    EXPECT_EQ(rect(*panel->findDescendant("Fill")).anchorMin(), (Vec2{0.25f, 0}));  // applied once the tree woke
    ScrollRect& scroll = *panel->findDescendant("scroll")->getComponent<ScrollRect>();
    EXPECT_FALSE(scroll.clip);
    // The @ path names an object of the same panel, starting below its root. Content is a child of
    // the very object whose component refers to it.
    EXPECT_EQ(scroll.content.get(), rectTransformOf(*panel->findDescendant("Content")));
    EXPECT_FLOAT_EQ(panel->getComponent<CanvasGroup>()->alpha, 0.5f);
}

TEST_F(UiTest, WrongWidgetFieldValuesAreReported) {
    AssetStore::current().addMemoryAsset("UI/Bad", "json", R"({ "name": "Bad", "rect": {}, "components": [
        { "type": "Image", "slice": [1, 2, 3], "type2": 1, "fillMethod": "Spiral" },
        { "type": "Text", "alignment": "Nowhere" } ] })");
    // Wrong fields do not stop the panel from being built; each is reported and the object still
    // comes back.
    ASSERT_NE(instantiate("UI/Bad"), nullptr);
    // A slice needs four numbers. Too few of them and a name outside an enum are reported alike,
    // as a wrong kind of value, while type2 is a field that Image does not have.
    EXPECT_TRUE(log.contains(LogLevel::Error, "field \"Image.slice\" has a value of the wrong kind"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "unknown field \"Image.type2\""));
    EXPECT_TRUE(log.contains(LogLevel::Error, "field \"Image.fillMethod\" has a value of the wrong kind"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "field \"Text.alignment\" has a value of the wrong kind"));
}
