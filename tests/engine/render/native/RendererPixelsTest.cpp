// The renderer drawing real frames into an off-screen GL surface, checked
// pixel by pixel at places worked out from the layout.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>

#include "../../ui/UiFixture.h"
#include "../RenderTestPictures.h"
#include "engine/platform/offscreen/OffscreenGl.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kWidth = 160, kHeight = 120;

struct Rgb {
    int r, g, b;
};

class RendererPixelsTest : public testing_support::UiTest {
protected:
    static void SetUpTestSuite() { gl_ = std::make_unique<OffscreenGl>(kWidth, kHeight); }
    static void TearDownTestSuite() { gl_.reset(); }

    void SetUp() override {
        UiTest::SetUp();
        ASSERT_EQ(gl_->error(), "");
        Screen::setSize(kWidth, kHeight);
        renderer_ = std::make_unique<Renderer>();
    }
    void TearDown() override {
        renderer_.reset();
        UiTest::TearDown();
    }

    // A canvas without a scaler: one UI unit is one pixel.
    GameObject& pixelCanvas() {
        GameObject& o = createUiObject("Canvas");
        o.addComponent<Canvas>();
        return o;
    }
    // An image spanning [x0, x1) × [y0, y1) in pixels from the bottom left.
    Image& box(GameObject& parent, float x0, float y0, float x1, float y1, Color color) {
        GameObject& o = createUiObject("Box", &parent);
        rect(o).setAnchorMin({0, 0});
        rect(o).setAnchorMax({0, 0});
        rect(o).setPivot({0, 0});
        rect(o).setSizeDelta({x1 - x0, y1 - y0});
        rect(o).setAnchoredPosition({x0, y0});
        Image& image = o.addComponent<Image>();
        image.color = color;
        return image;
    }
    void draw() {
        frames(1);
        renderer_->render();
        shot_ = renderer_->readPixels();
    }
    // The pixel at x, y counted from the bottom left, like UI world space.
    Rgb at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + static_cast<std::size_t>(x)) * 4;
        return {shot_[i], shot_[i + 1], shot_[i + 2]};
    }
    void expectNear(Rgb actual, Rgb wanted, int tolerance = 3) const {
        EXPECT_NEAR(actual.r, wanted.r, tolerance);
        EXPECT_NEAR(actual.g, wanted.g, tolerance);
        EXPECT_NEAR(actual.b, wanted.b, tolerance);
    }
    GameObject& cameraAt(Vec3 position, Vec3 euler, Color background) {
        GameObject& o = GameObject::create("Camera");
        o.transform().setPosition(position);
        o.transform().setLocalEulerAngles(euler);
        o.addComponent<Camera>().backgroundColor = background;
        return o;
    }
    MeshRenderer& mesh(MeshKind kind, Vec3 position, Vec3 scale, Color color) {
        GameObject& o = GameObject::create("Mesh");
        o.transform().setPosition(position);
        o.transform().setLocalScale(scale);
        MeshRenderer& r = o.addComponent<MeshRenderer>();
        r.mesh = kind;
        r.color = color;
        return r;
    }

    std::unique_ptr<Renderer> renderer_;
    std::vector<std::uint8_t> shot_;
    static inline std::unique_ptr<OffscreenGl> gl_;
};

TEST_F(RendererPixelsTest, ImagesDrawAtTheirRectanglesInSiblingOrderWithOpacity) {
    GameObject& canvas = pixelCanvas();
    box(canvas, 10, 10, 70, 60, {1, 0, 0, 1});
    box(canvas, 40, 30, 100, 90, {0, 0, 1, 0.5f});  // later sibling: above, half transparent
    draw();
    expectNear(at(20, 20), {255, 0, 0});
    expectNear(at(50, 40), {128, 0, 128});  // blue at half over red
    expectNear(at(90, 80), {0, 0, 128});    // blue at half over the black clear
    expectNear(at(120, 100), {0, 0, 0});
    expectNear(at(69, 20), {255, 0, 0});  // last column inside
    expectNear(at(70, 20), {0, 0, 0});    // first column outside
    EXPECT_EQ(renderer_->stats().drawCalls, 1);  // both white: one batch
}

TEST_F(RendererPixelsTest, AtlasRegionsNineSlicesAndFillsSampleTheRightPixels) {
    testing_support::addTestAtlas(engine());
    GameObject& canvas = pixelCanvas();
    Image& green = box(canvas, 0, 0, 20, 20, {1, 1, 1, 1});
    green.sprite = Resources::load<Sprite>("Test/green");
    Image& panel = box(canvas, 30, 10, 130, 60, {1, 1, 1, 1});
    panel.sprite = Resources::load<Sprite>("Test/framed");
    panel.type = ImageType::Sliced;
    Image& bar = box(canvas, 30, 80, 130, 100, {1, 1, 1, 1});
    bar.sprite = Resources::load<Sprite>("Test/green");
    bar.type = ImageType::Filled;
    bar.setFillAmount(0.25f);
    draw();

    expectNear(at(10, 10), {0, 255, 0});
    // The frame keeps its 2 pixels on every side; the middle stretches.
    expectNear(at(30, 30), {255, 255, 0});
    expectNear(at(31, 30), {255, 255, 0});
    expectNear(at(45, 35), {255, 0, 255});  // past the filtered edge of the stretched middle
    expectNear(at(80, 35), {255, 0, 255});
    expectNear(at(129, 35), {255, 255, 0});
    expectNear(at(80, 59), {255, 255, 0});
    expectNear(at(80, 11), {255, 255, 0});
    // A quarter of the bar is filled, from the left.
    expectNear(at(40, 90), {0, 255, 0});
    expectNear(at(60, 90), {0, 0, 0});
    EXPECT_EQ(renderer_->stats().drawCalls, 1);  // one atlas page
}

TEST_F(RendererPixelsTest, ScrollViewsClipWhatIsBelowThem) {
    GameObject& canvas = pixelCanvas();
    Image& view = box(canvas, 20, 20, 80, 60, {0, 0, 0, 0});
    ScrollRect& scroll = view.gameObject().addComponent<ScrollRect>();
    GameObject& content = createUiObject("Content", &view.gameObject());
    scroll.content = rectTransformOf(content);
    box(content, -50, -50, 150, 150, {0, 1, 0, 1});
    draw();
    expectNear(at(25, 25), {0, 255, 0});
    expectNear(at(79, 59), {0, 255, 0});
    expectNear(at(80, 40), {0, 0, 0});
    expectNear(at(50, 60), {0, 0, 0});
    expectNear(at(10, 10), {0, 0, 0});

    scroll.clip = false;
    draw();
    expectNear(at(10, 10), {0, 255, 0});
}

TEST_F(RendererPixelsTest, TextInksInsideItsRectangleInItsColour) {
    Fonts::setSource(platform::defaultGlyphSource());
    GameObject& canvas = pixelCanvas();
    GameObject& label = createUiObject("Label", &canvas);
    rect(label).setSizeDelta({120, 40});
    rect(label).setAnchoredPosition({0, 0});  // centred: x 20..140, y 40..80
    Text& text = label.addComponent<Text>();
    text.setText("HHHH");
    text.setFontSize(32);
    text.setAlignment(TextAnchor::MiddleCenter);
    text.color = {1, 1, 0, 1};
    draw();

    int inked = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgb p = at(x, y);
            if (p.r == 0 && p.g == 0 && p.b == 0) continue;
            const bool inside = x >= 20 && x < 140 && y >= 40 && y < 80;
            (inside ? inked : outside)++;
            EXPECT_EQ(p.r, p.g) << x << "," << y;  // yellow, at any coverage
            EXPECT_EQ(p.b, 0);
        }
    EXPECT_GT(inked, 200);  // four capital H strokes
    EXPECT_EQ(outside, 0);
}

TEST_F(RendererPixelsTest, MeshesFaceOutwardsAndTakeTheLight) {
    cameraAt({0, 5, 0}, {90, 0, 0}, {0.2f, 0.2f, 0.2f, 1});  // looking straight down
    GameObject& sun = GameObject::create("Sun");
    sun.transform().setLocalEulerAngles({90, 0, 0});  // shining straight down
    Light& light = sun.addComponent<Light>();
    light.color = {1, 1, 1, 1};
    light.ambientColor = {0, 0, 0, 1};
    mesh(MeshKind::Plane, {0, 0, 0}, {2, 1, 2}, {1, 0.5f, 0, 1}).castShadows = false;
    draw();
    expectNear(at(80, 60), {255, 128, 0});  // lit fully from straight above
    expectNear(at(2, 2), {51, 51, 51});     // the plane does not reach the corner

    // From below, the plane turns its back: culled, the background shows.
    GameObject::find("Camera")->transform().setPosition({0, -5, 0});
    GameObject::find("Camera")->transform().setLocalEulerAngles({-90, 0, 0});
    draw();
    expectNear(at(80, 60), {51, 51, 51});
}

TEST_F(RendererPixelsTest, OrthographicSizeIsHalfTheViewHeight) {
    GameObject& cam = cameraAt({0, 0, -10}, {0, 0, 0}, {0, 0, 0, 1});
    cam.getComponent<Camera>()->orthographic = true;
    cam.getComponent<Camera>()->orthographicSize = 1;
    mesh(MeshKind::Box, {0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
    draw();
    // The box's front spans y -0.5..0.5 of a view -1..1: the middle half.
    EXPECT_GT(at(80, 32).r, 40);
    EXPECT_GT(at(80, 87).r, 40);
    expectNear(at(80, 27), {0, 0, 0});
    expectNear(at(80, 92), {0, 0, 0});
    // Width follows the aspect: half a unit is 30 pixels of the 160.
    EXPECT_GT(at(51, 60).r, 40);
    expectNear(at(48, 60), {0, 0, 0});
}

TEST_F(RendererPixelsTest, FogTurnsDistantSurfacesIntoTheFogColour) {
    Camera& camera = *cameraAt({0, 0, -10}, {0, 0, 0}, {0, 0, 0, 1}).getComponent<Camera>();
    camera.fog = true;
    camera.fogColor = {0, 0, 1, 1};
    camera.fogStart = 1;
    camera.fogEnd = 5;  // the box's front, 9.5 away, is past the end
    mesh(MeshKind::Box, {0, 0, 0}, {1, 1, 1}, {1, 0, 0, 1});
    draw();
    expectNear(at(80, 60), {0, 0, 255});
    camera.fog = false;
    draw();
    EXPECT_GT(at(80, 60).r, 40);
    EXPECT_EQ(at(80, 60).b, 0);
}

TEST_F(RendererPixelsTest, BlobShadowDarkensTheGroundBelowAnObject) {
    Camera& camera = *cameraAt({0, 3, -10}, {10, 0, 0}, {0, 0, 0, 1}).getComponent<Camera>();
    mesh(MeshKind::Plane, {0, 0, 0}, {60, 1, 60}, {1, 1, 1, 1}).castShadows = false;
    mesh(MeshKind::Box, {0, 2, 0}, {1, 1, 1}, {1, 1, 1, 1});  // floating: its shadow shows below it
    draw();
    const Mat4 toClip = camera.projectionMatrix(static_cast<float>(kWidth) / kHeight) * camera.viewMatrix();
    auto pixelOf = [&](Vec3 world) {
        const Vec3 ndc = toClip.transformPoint(world);
        return at(static_cast<int>((ndc.x + 1) / 2 * kWidth), static_cast<int>((ndc.y + 1) / 2 * kHeight));
    };
    const Rgb ground = pixelOf({3, 0, 0});
    EXPECT_GT(ground.r, 150);
    EXPECT_LT(pixelOf({0, 0, 0}).r, ground.r - 30);
    EXPECT_EQ(renderer_->stats().shadows, 1);
    EXPECT_EQ(renderer_->stats().meshes, 2);
    EXPECT_EQ(renderer_->stats().drawCalls, 3);  // two meshes, and all shadows in one
}

TEST_F(RendererPixelsTest, AMenuOfTheShippedSpritesDrawsInACallPerTexture) {
    Fonts::setSource(platform::defaultGlyphSource());
    GameObject& canvas = pixelCanvas();
    box(canvas, 0, 0, kWidth, kHeight, {1, 1, 1, 1}).sprite = Resources::load<Sprite>("UI/Sprites/bg_menu");
    Image& panel = box(canvas, 10, 10, 150, 110, {1, 1, 1, 1});
    panel.sprite = Resources::load<Sprite>("UI/Sprites/panel");
    panel.type = ImageType::Sliced;
    for (int i = 0; i < 4; ++i) {
        const float x = 20.0f + 32 * static_cast<float>(i);
        Image& button = box(panel.gameObject(), x, 20, x + 28, 40, {1, 1, 1, 1});
        button.sprite = Resources::load<Sprite>("UI/Sprites/btn_green");
        button.type = ImageType::Sliced;
        Text& label = button.gameObject().addComponent<Text>();  // on the same object, above its picture
        label.setText("Go");
        label.setFontSize(12);
        box(panel.gameObject(), x, 60, x + 20, 80, {1, 1, 1, 1}).sprite = Resources::load<Sprite>("UI/Sprites/icon_star");
    }
    box(canvas, 0, 0, 4, 4, {0, 0, 0, 0.5f});  // plain: the shipped white sprite keeps it on the atlas
    draw();
    // The first screen's atlas page (backdrop, panel, buttons), the glyphs,
    // and the page with the rest (the stars).
    EXPECT_EQ(renderer_->stats().drawCalls, 3);
    EXPECT_EQ(renderer_->stats().textureUploads, 3);
    draw();
    EXPECT_EQ(renderer_->stats().textureUploads, 0);  // nothing new to upload
}

TEST_F(RendererPixelsTest, PicturesFromTheHostBecomeTextures) {
    GameObject& canvas = pixelCanvas();
    Image& ad = box(canvas, 0, 0, 40, 40, {1, 1, 1, 1});
    std::vector<std::uint8_t> pixels(4 * 4 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = 200, pixels[i + 3] = 255;
    ad.sprite = Sprite::fromPixels(4, 4, pixels);
    draw();
    expectNear(at(20, 20), {200, 0, 0});
    EXPECT_EQ(renderer_->stats().textureUploads, 1);
    // A new picture in its place is uploaded anew.
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = 0, pixels[i + 1] = 150;
    ad.sprite = Sprite::fromPixels(4, 4, pixels);
    draw();
    expectNear(at(20, 20), {0, 150, 0});
    EXPECT_EQ(renderer_->stats().textureUploads, 1);
}

// What a front end does while its pictures are on their way: the frame is
// collected and its glyphs drawn, but nothing reaches the screen until the
// frame is rendered, and then it is the frame rendered without preparing.
TEST_F(RendererPixelsTest, APreparedFrameDrawsNothingAndRendersAsAnUnpreparedOne) {
    Fonts::setSource(platform::defaultGlyphSource());
    GameObject& canvas = pixelCanvas();
    box(canvas, 10, 10, 60, 50, {0, 0, 1, 1});
    GameObject& label = createUiObject("Label", &canvas);
    rect(label).setSizeDelta({120, 40});
    Text& text = label.addComponent<Text>();
    text.setText("Ready");
    text.setFontSize(28);
    text.color = {1, 1, 0, 1};
    draw();
    const std::vector<std::uint8_t> unprepared = shot_;

    renderer_ = std::make_unique<Renderer>();
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer_->prepare();
    EXPECT_GT(renderer_->stats().textureUploads, 0);  // the glyph page
    shot_ = renderer_->readPixels();
    for (int y = 0; y < kHeight; y += 7)
        for (int x = 0; x < kWidth; x += 7) expectNear(at(x, y), {255, 0, 255}, 0);

    renderer_->render();
    EXPECT_EQ(renderer_->readPixels(), unprepared);
}

}  // namespace
