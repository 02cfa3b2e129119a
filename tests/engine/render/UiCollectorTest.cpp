// From canvases to batches: order, what draws, pictures, clipping, text.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "../ui/UiFixture.h"
#include "BoxGlyphSource.h"
#include "RenderTestPictures.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/UiBatcher.h"
#include "engine/render/UiCollector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Runs the whole path from game objects through the collector to finished batches, with a glyph
// source that counts its work in place of a real font.
class UiCollectorTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        // The base class comes first: the asset store that addTestAtlas() fills belongs to the
        // engine it starts.
        UiTest::SetUp();
        glyphSource_ = std::make_shared<testing_support::BoxGlyphSource>();
        Fonts::setSource(glyphSource_);
        testing_support::addTestAtlas(engine());
    }
    // One collector for the whole test, as the renderer keeps it: what it
    // kept from the frame before must never show.
    const std::vector<UiBatch>& collect() {
        // A frame runs before collecting, so changes made by the test have taken effect. The
        // result refers to the batcher's own list, which the next collect() rewrites; a test that
        // needs the earlier picture must copy it.
        frames(1);
        collector_.collect();
        return batcher_.batches();
    }
    Image& picture(GameObject& parent, Vec2 pos, const char* sprite = "Test/green") {
        // The box already carries an Image, so a sprite is all it needs. At 40 × 40, pictures
        // placed 100 units apart do not overlap.
        Image& image = *makeBox("Picture", parent, pos, {40, 40}).getComponent<Image>();
        image.sprite = Resources::load<Sprite>(sprite);
        return image;
    }
    Text& label(GameObject& parent, const char* text) {
        GameObject& o = createUiObject("Label", &parent);
        rect(o).setSizeDelta({40, 40});
        Text& t = o.addComponent<Text>();
        t.setText(text);
        t.setFontSize(20);
        return t;
    }
    // The red channel of each item's first vertex, batch by batch: which item drew where.
    static std::vector<int> reds(const UiBatch& b) {
        std::vector<int> out;
        // Every item here is a quad of four vertices, so a step of four visits each item once. The
        // packed colour holds red in its lowest byte and alpha in its highest.
        for (std::size_t i = 0; i < b.mesh.vertices.size(); i += 4) out.push_back(static_cast<int>(b.mesh.vertices[i].color & 0xff));
        return out;
    }

    std::shared_ptr<testing_support::BoxGlyphSource> glyphSource_;
    GlyphAtlas glyphs_;
    UiBatcher batcher_;
    // The collector is built from the two members above and works on them at each collect(), so it
    // must be declared after them; that way it is also destroyed first.
    UiCollector collector_{batcher_, glyphs_};
};

}  // namespace

TEST_F(UiCollectorTest, APanelOfAtlasImagesIsOneBatchAndLabelsOnThemOneMore) {
    Canvas& canvas = makeCanvas();
    GameObject& panel = createUiObject("Panel", &canvas.gameObject());
    // The slice cuts the background into 3 × 3 parts, which makes nine quads.
    picture(panel, {0, 0}, "Test/framed").setSlice({2, 2, 2, 2});
    // Depth-first order alternates picture, label, picture, label. The pictures still end up in
    // one batch because none of them overlaps an earlier label.
    for (int i = 0; i < 8; ++i) label(picture(panel, {-400.0f + 100 * i, 0}).gameObject(), "Go");
    const auto& batches = collect();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].texture, TextureSource::of(Resources::load<Sprite>("Test/green")));
    // 9 · 4 + 8 · 4 = 68 vertices. Sharing a page is what lets two different sprites fall into one
    // batch.
    EXPECT_EQ(batches[0].mesh.vertices.size(), 9 * 4 + 8 * 4u);  // the sliced background, then the pictures
    EXPECT_EQ(batches[1].texture, TextureSource::glyphs(0));
    EXPECT_EQ(batches[1].mesh.vertices.size(), 8 * 2 * 4u);  // two inked glyphs a label
}

TEST_F(UiCollectorTest, DrawOrderIsCanvasOrderThenDepthFirstSiblingOrder) {
    // The canvas that draws last is created first, so creation order would give a different
    // result.
    Canvas& top = makeCanvas("Top", 5);
    Canvas& bottom = makeCanvas("Bottom", 0);
    auto tinted = [&](GameObject& parent, int red) -> GameObject& {
        Image& i = *makeBox("Box", parent, {0, 0}, {10, 10}).getComponent<Image>();
        // The red value serves as the item's number: n / 255 is packed back into the byte n, which
        // reds() reads.
        i.color = {static_cast<float>(red) / 255, 0, 0, 1};
        return i.gameObject();
    };
    GameObject& first = tinted(bottom.gameObject(), 1);
    tinted(first, 2);  // a child draws after its parent...
    tinted(bottom.gameObject(), 3);  // ...and before its parent's next sibling
    tinted(top.gameObject(), 4);
    const auto& batches = collect();
    // The boxes all lie on one another, so their order matters, yet they share a texture and can
    // follow one another in a single batch.
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(reds(batches[0]), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(UiCollectorTest, HiddenDisabledAndTransparentGraphicsDrawNothing) {
    Canvas& canvas = makeCanvas();
    picture(canvas.gameObject(), {0, 0}).gameObject().setActive(false);
    picture(canvas.gameObject(), {0, 0}).setEnabled(false);
    picture(canvas.gameObject(), {0, 0}).color.a = 0;
    // The image itself stays opaque here; the group above its colour is what hides it.
    Image& faded = picture(canvas.gameObject(), {0, 0});
    faded.gameObject().addComponent<CanvasGroup>().alpha = 0;
    // The colour is opaque, so the empty string is the only reason this label draws nothing.
    label(canvas.gameObject(), "").color = {1, 1, 1, 1};
    Canvas& off = makeCanvas("Off");
    picture(off.gameObject(), {0, 0});
    off.setEnabled(false);
    EXPECT_TRUE(collect().empty());

    // The same image comes back once its group is visible, so being skipped in one frame must not
    // stick. Its alpha is 0.5 · 255 = 127.5, rounded to 128.
    faded.getComponent<CanvasGroup>()->alpha = 0.5f;
    ASSERT_EQ(collect().size(), 1u);
    EXPECT_EQ(batcher_.batches()[0].mesh.vertices[0].color >> 24, 128u);  // the group's alpha reaches the vertices
}

TEST_F(UiCollectorTest, PlainImagesUseTheWhiteSpriteSoTheyJoinItsAtlas) {
    Canvas& canvas = makeCanvas();
    picture(canvas.gameObject(), {-100, 0});
    makeBox("Plain", canvas.gameObject(), {100, 0}, {10, 10});
    // Without an asset at kWhiteSprite, a plain image draws with a separate white texture.
    EXPECT_EQ(collect().size(), 2u);  // white texture and atlas

    // The sprite appears after a frame has already been collected, so the collector must look for
    // it again and not settle on the first answer.
    AssetStore::current().addMemoryAsset(UiCollector::kWhiteSprite, "sprite", R"({"page": "Test/atlas", "rect": [14, 2, 4, 4]})");
    const auto& batches = collect();
    ASSERT_EQ(batches.size(), 1u);
    // Every corner samples the middle of the white region.
    for (std::size_t i = 4; i < 8; ++i) {
        // The region starts at (14, 2) and is 4 pixels across, so its middle is (16, 4) on the 20
        // × 12 page. Vertices 4 to 7 are the second quad, the plain box. Sampling one point in the
        // middle keeps filtering from mixing in neighbouring pixels.
        EXPECT_FLOAT_EQ(batches[0].mesh.vertices[i].uv.x, 16.0f / 20);
        EXPECT_FLOAT_EQ(batches[0].mesh.vertices[i].uv.y, 4.0f / 12);
    }
}

TEST_F(UiCollectorTest, ScrollViewsClipEverythingBelowThemToTheirViewports) {
    Canvas& canvas = makeCanvas();  // 1920 × 1080 screen: one unit, one pixel
    GameObject& outer = makeBox("Outer", canvas.gameObject(), {0, 0}, {400, 300});
    ScrollRect& outerScroll = outer.addComponent<ScrollRect>();
    // The inner view sticks out of the outer one on the right: it spans x 1010 to 1210, while the
    // outer ends at 1160.
    GameObject& inner = makeBox("Inner", outer, {150, 0}, {200, 200});
    ScrollRect& innerScroll = inner.addComponent<ScrollRect>();
    picture(inner, {0, 0});
    const auto& batches = collect();
    ASSERT_EQ(batches.size(), 3u);
    // A scroll view clips what is below it and not its own graphic.
    EXPECT_FALSE(batches[0].clip);  // the outer view's own background
    // 400 × 300 centred on the screen starts at 960 - 200 = 760 and 540 - 150 = 390.
    EXPECT_EQ(batches[1].clip, (Rect{760, 390, 400, 300}));  // inside the outer view
    // The overlap runs from x 1010 to 1160 and from y 440 to 640, hence 150 × 200. Nested clips
    // shrink one another; the inner one does not replace the outer.
    EXPECT_EQ(batches[2].clip, (Rect{1010, 440, 150, 200}));  // both views: their overlap
    // With no clips left, the two backgrounds share texture and clip state and merge. The picture
    // keeps a batch of its own because its texture differs.
    innerScroll.clip = false;
    outerScroll.clip = false;
    ASSERT_EQ(collect().size(), 2u);  // both backgrounds in one, the picture in the other
    EXPECT_FALSE(batcher_.batches()[1].clip);
}

TEST_F(UiCollectorTest, GlyphsSitOnWholePixelsAtTheirScreenSize) {
    // Two canvas units now cover one pixel, so a font size of 40 must be rasterised at 20 and not
    // enlarged or shrunk when drawn.
    Screen::setSize(960, 540);  // canvas factor one half
    Canvas& canvas = makeCanvas();
    Text& text = label(canvas.gameObject(), "A W");
    text.setFontSize(40);
    rect(text.gameObject()).setSizeDelta({300, 60});
    // An offset of 0.3 units is 0.15 pixels, which would put the glyphs between pixels and blur
    // them if they were not rounded.
    rect(text.gameObject()).setAnchoredPosition({0.3f, 0.3f});
    const auto& batches = collect();
    ASSERT_EQ(batches.size(), 1u);
    const UiMesh& m = batches[0].mesh;
    // Four vertices each for 'A' and 'W'.
    ASSERT_EQ(m.vertices.size(), 8u);  // the space has no ink
    for (const UiVertex& v : m.vertices) {
        EXPECT_EQ(v.position.x, std::round(v.position.x));
        EXPECT_EQ(v.position.y, std::round(v.position.y));
    }
    // Rasterised at 20 pixels per em, the size they cover: 'A' is 8 × 14 pixels.
    EXPECT_EQ(m.vertices[2].position.x - m.vertices[0].position.x, 8);
    EXPECT_EQ(m.vertices[2].position.y - m.vertices[0].position.y, 14);
    // 'A', the space and 'W': a glyph without ink is asked for once as well, and then remembered.
    EXPECT_EQ(glyphSource_->rasterized, 3);
    collect();
    EXPECT_EQ(glyphSource_->rasterized, 3);  // cached
}

namespace {

// Compares exactly, without a tolerance, since kept geometry has to equal freshly built geometry.
// The ASSERTs on sizes leave this function early, so the loops never index past the shorter list.
void expectSameBatches(const std::vector<UiBatch>& actual, const std::vector<UiBatch>& wanted) {
    ASSERT_EQ(actual.size(), wanted.size());
    for (std::size_t b = 0; b < actual.size(); ++b) {
        EXPECT_EQ(actual[b].texture, wanted[b].texture);
        EXPECT_EQ(actual[b].clip, wanted[b].clip);
        EXPECT_EQ(actual[b].mesh.indices, wanted[b].mesh.indices);
        ASSERT_EQ(actual[b].mesh.vertices.size(), wanted[b].mesh.vertices.size());
        for (std::size_t i = 0; i < actual[b].mesh.vertices.size(); ++i) {
            const UiVertex& a = actual[b].mesh.vertices[i];
            const UiVertex& w = wanted[b].mesh.vertices[i];
            EXPECT_EQ(a.position, w.position) << "batch " << b << ", vertex " << i;
            EXPECT_EQ(a.uv, w.uv) << "batch " << b << ", vertex " << i;
            EXPECT_EQ(a.color, w.color) << "batch " << b << ", vertex " << i;
        }
    }
}

// The silent counterpart of expectSameBatches(), for a caller that expects a difference and wants
// no failures reported along the way. Clips are not compared, so a change in clip alone counts as
// the same.
bool sameBatches(const std::vector<UiBatch>& a, const std::vector<UiBatch>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const UiMesh &x = a[i].mesh, &y = b[i].mesh;
        if (!(a[i].texture == b[i].texture) || x.indices != y.indices || x.vertices.size() != y.vertices.size()) return false;
        for (std::size_t v = 0; v < x.vertices.size(); ++v)
            if (!(x.vertices[v].position == y.vertices[v].position) || !(x.vertices[v].uv == y.vertices[v].uv) ||
                x.vertices[v].color != y.vertices[v].color)
                return false;
    }
    return true;
}

}  // namespace

// Every kind of change a widget's geometry depends on, made between two
// frames of the same collector: the second frame must draw what a collector
// that kept nothing draws, and differ from the first.
TEST_F(UiCollectorTest, WhatChangedBetweenFramesIsDrawnInTheNextFrame) {
    // Plain pointers into the scene of one case. They are filled in anew for each case, and box is
    // the object that carries image.
    struct Scene {
        GameObject *canvas, *panel, *other, *box;
        Image* image;
        Text* text;
        CanvasGroup* group;
    };
    // Each entry makes one change to a scene that has already been drawn. A new property that
    // affects geometry belongs in this list, since a collector that fails to notice it would go on
    // drawing the old state.
    const std::vector<std::pair<const char*, std::function<void(Scene&)>>> changes = {
        {"parent moved", [](Scene& s) { rectTransformOf(*s.panel)->setAnchoredPosition({50, 20}); }},
        {"parent scaled", [](Scene& s) { s.panel->transform().setLocalScale({1.5f, 1.5f, 1}); }},
        {"parent turned", [](Scene& s) { s.panel->transform().setLocalEulerAngles({0, 0, 30}); }},
        {"canvas resized", [](Scene&) { Screen::setSize(960, 540); }},
        {"group alpha", [](Scene& s) { s.group->alpha = 0.25f; }},
        {"group disabled", [](Scene& s) { s.group->setEnabled(false); }},
        {"reparented", [](Scene& s) { s.box->setParent(s.other, false); }},
        {"deactivated", [](Scene& s) { s.box->setActive(false); }},
        {"parent deactivated", [](Scene& s) { s.panel->setActive(false); }},
        {"image disabled", [](Scene& s) { s.image->setEnabled(false); }},
        {"colour", [](Scene& s) { s.image->color = {1, 0, 0, 1}; }},
        {"picture", [](Scene& s) { s.image->sprite = Resources::load<Sprite>("Test/framed"); }},
        {"fill", [](Scene& s) {
             s.image->type = ImageType::Filled;
             s.image->setFillAmount(0.5f);
         }},
        {"size", [](Scene& s) { rectTransformOf(*s.box)->setSizeDelta({80, 20}); }},
        {"text", [](Scene& s) { s.text->setText("Stop"); }},
        {"font size", [](Scene& s) { s.text->setFontSize(30); }},
        {"text colour", [](Scene& s) { s.text->color = {0, 1, 0, 1}; }},
        {"widget added", [&](Scene& s) { picture(*s.panel, {-200, 0}); }},
        {"widget destroyed", [](Scene& s) { destroy(s.box); }},
        {"sibling order", [](Scene& s) { s.box->setAsLastSibling(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Every case gets a new engine and scene, so font source and atlas have to be set up
        // again. The collector and its glyph cache carry over from case to case, so they must cope
        // with a replaced scene too.
        startEngine();
        // The "canvas resized" case leaves a smaller screen behind.
        Screen::setSize(1920, 1080);
        Fonts::setSource(glyphSource_);
        testing_support::addTestAtlas(engine());
        Scene s{};
        s.canvas = &makeCanvas().gameObject();
        s.panel = &createUiObject("Panel", s.canvas);
        s.group = &s.panel->addComponent<CanvasGroup>();
        // At half alpha, both disabling the group and changing its alpha alter the vertex colours.
        s.group->alpha = 0.5f;
        // Stands away from the panel and outside its group, so reparenting the box moves it and
        // changes its alpha.
        s.other = &makeBox("Other", *s.canvas, {300, 200}, {10, 10});
        s.image = &picture(*s.panel, {0, 0});
        s.box = &s.image->gameObject();
        // Without this sibling, making the box the last one would change nothing.
        picture(*s.panel, {100, 0}, "Test/framed");  // a sibling drawn after the box
        s.text = &label(*s.box, "Go");

        // The first pass builds the geometry and the second may reuse it, so the change below
        // meets a collector that has something to reuse.
        collect();
        // A copy, because the next collect() rewrites the batcher's list.
        const std::vector<UiBatch> before = collect();
        change(s);
        const std::vector<UiBatch>& after = collect();
        UiBatcher fresh;
        // The fresh collector reads the same frame, with no other frame run in between, and uses
        // the same glyph cache, so glyph positions in the atlas agree and differences come from
        // kept state.
        UiCollector(fresh, glyphs_).collect();
        expectSameBatches(after, fresh.batches());
        // Guards the table itself: an entry without a visible effect would pass the comparison
        // above and prove nothing.
        EXPECT_FALSE(sameBatches(after, before)) << "the change shows";
    }
}

TEST_F(UiCollectorTest, AnIdleFrameKeepsItsBatchesAndRasterisesNothing) {
    Canvas& canvas = makeCanvas();
    for (int i = 0; i < 5; ++i) label(picture(canvas.gameObject(), {-400.0f + 100 * i, 0}).gameObject(), "Go");
    // Copied for the same reason as above: compared by reference, the second frame would be
    // checked against itself.
    const std::vector<UiBatch> first = collect();
    const int rasterized = glyphSource_->rasterized;
    expectSameBatches(collect(), first);
    // The count is taken after the first frame, so it already includes the work of filling the
    // cache.
    EXPECT_EQ(glyphSource_->rasterized, rasterized);
}
