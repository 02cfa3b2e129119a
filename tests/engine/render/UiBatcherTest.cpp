// Batching: as few draw calls as keep the picture the same.
#include <gtest/gtest.h>

#include "engine/render/UiBatcher.h"

using namespace engine;

namespace {

UiMesh quad(Rect r) {
    UiMesh m;
    appendQuad(m, r, {{0, 0}, {1, 1}}, 0xffffffff);
    return m;
}

const TextureSource kAtlas = TextureSource::glyphs(7);  // any two distinct textures
const TextureSource kGlyphs = TextureSource::glyphs(0);

}  // namespace

TEST(UiBatcherTest, ItemsOnOneTextureShareOneBatch) {
    UiBatcher b;
    for (int i = 0; i < 12; ++i) b.add(kAtlas, std::nullopt, quad({i * 10.0f, 0, 8, 8}));
    ASSERT_EQ(b.batches().size(), 1u);
    const UiMesh& m = b.batches()[0].mesh;
    EXPECT_EQ(m.vertices.size(), 48u);
    // Each item's indices now count from where its vertices landed.
    EXPECT_EQ(m.indices[6], 4);
    EXPECT_EQ(*std::max_element(m.indices.begin(), m.indices.end()), 47);
}

TEST(UiBatcherTest, AnItemJoinsAnEarlierBatchOnlyIfNothingBetweenOverlapsIt) {
    struct Case {
        const char* what;
        Rect secondImage;
        std::size_t batches;
    } cases[] = {
        {"beside the label: joins the first image's batch", {100, 0, 20, 20}, 2},
        {"under part of the label: must draw above it", {15, 5, 20, 20}, 3},
        {"touching the label's edge only", {30, 0, 20, 20}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiBatcher b;
        b.add(kAtlas, std::nullopt, quad({0, 0, 20, 20}));  // a button
        b.add(kGlyphs, std::nullopt, quad({5, 5, 25, 10}));  // its label
        b.add(kAtlas, std::nullopt, quad(c.secondImage));
        ASSERT_EQ(b.batches().size(), c.batches);
        EXPECT_EQ(b.batches()[0].texture, kAtlas);
        EXPECT_EQ(b.batches()[1].texture, kGlyphs);
    }
}

TEST(UiBatcherTest, ClipsSeparateBatchesAndDropWhatTheyHide) {
    const Rect view{0, 0, 50, 50};
    UiBatcher b;
    b.add(kAtlas, std::nullopt, quad({0, 0, 10, 10}));
    b.add(kAtlas, view, quad({10, 10, 10, 10}));
    b.add(kAtlas, view, quad({20, 20, 10, 10}));
    b.add(kAtlas, view, quad({60, 60, 10, 10}));  // scrolled out of the view: nothing to draw
    ASSERT_EQ(b.batches().size(), 2u);
    EXPECT_EQ(b.batches()[1].clip, view);
    EXPECT_EQ(b.batches()[1].mesh.vertices.size(), 8u);

    // What a clip hides does not count as an overlap: this item lies under a
    // clipped one's hidden part, so it still joins the unclipped batch.
    b.clear();
    b.add(kAtlas, std::nullopt, quad({0, 0, 10, 10}));
    b.add(kGlyphs, Rect{0, 0, 30, 30}, quad({0, 0, 100, 100}));
    b.add(kAtlas, std::nullopt, quad({50, 50, 10, 10}));
    EXPECT_EQ(b.batches().size(), 2u);
}

TEST(UiBatcherTest, AFullBatchStartsAnother) {
    UiBatcher b;
    UiMesh big;
    for (int i = 0; i < 10000; ++i) appendQuad(big, {0, 0, 1, 1}, {{0, 0}, {1, 1}}, 0);  // 40,000 vertices
    b.add(kAtlas, std::nullopt, big);
    b.add(kAtlas, std::nullopt, big);
    ASSERT_EQ(b.batches().size(), 2u);
    EXPECT_LE(b.batches()[1].mesh.vertices.size(), UiBatcher::kMaxVertices);
}
