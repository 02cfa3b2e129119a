// The glyph cache: glyphs stored once, apart, on pages that start over.
#include <gtest/gtest.h>

#include "BoxGlyphSource.h"
#include "engine/render/GlyphAtlas.h"

using namespace engine;
using testing_support::BoxGlyphSource;

namespace {

bool apart(const GlyphEntry& a, const GlyphEntry& b) {
    const int pad = GlyphAtlas::kPadding;
    const PixelRect& r = a.rect;
    const PixelRect& s = b.rect;
    return a.page != b.page || r.x + r.width + pad <= s.x || s.x + s.width + pad <= r.x ||
           r.y + r.height + pad <= s.y || s.y + s.height + pad <= r.y;
}

}  // namespace

TEST(GlyphAtlasTest, GlyphsAreRasterisedOnceAndStoredApart) {
    BoxGlyphSource font;
    GlyphAtlas atlas;
    atlas.beginFrame(font);
    std::vector<GlyphEntry> entries;
    for (int size : {12, 40, 90})
        for (char32_t c = U'A'; c <= U'Z'; ++c) entries.push_back(*atlas.find(font, c, size));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PixelRect& r = entries[i].rect;
        EXPECT_GT(r.width, 0);
        EXPECT_LE(r.x + r.width, GlyphAtlas::kPageSize);
        EXPECT_LE(r.y + r.height, GlyphAtlas::kPageSize);
        for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(apart(entries[i], entries[j])) << i << " " << j;
    }
    // The coverage is on the page where the entry says.
    const GlyphEntry& w = entries.back();  // 'Z' at 90
    const auto& page = atlas.pages()[static_cast<std::size_t>(w.page)];
    EXPECT_EQ(page.alpha[static_cast<std::size_t>(w.rect.y * GlyphAtlas::kPageSize + w.rect.x)], 255);
    EXPECT_EQ(page.alpha[static_cast<std::size_t>((w.rect.y - 1) * GlyphAtlas::kPageSize + w.rect.x)], 0);

    const int drawn = font.rasterized;
    EXPECT_EQ(atlas.find(font, U'Q', 40)->rect, entries[26 + 16].rect);
    EXPECT_EQ(font.rasterized, drawn);
    // A glyph without ink is remembered too, and takes no room.
    EXPECT_EQ(atlas.find(font, U' ', 40)->rect.width, 0);
    atlas.find(font, U' ', 40);
    EXPECT_EQ(font.rasterized, drawn + 1);
}

TEST(GlyphAtlasTest, AMissingGlyphIsDrawnWithTheMissingRestOfItsLineInOneBatch) {
    BoxGlyphSource font;
    GlyphAtlas atlas;
    atlas.beginFrame(font);
    const GlyphEntry e = *atlas.find(font, U'E', 30);
    const std::u32string line = U"HELLO WORLD";
    atlas.find(font, line[0], 30, std::u32string_view(line).substr(1));
    EXPECT_EQ(font.batches, 2);
    EXPECT_EQ(font.rasterized, 8);  // E before, then H, L, O, space, W, R, D once each
    for (char32_t c : line) ASSERT_NE(atlas.find(font, c, 30), nullptr);
    EXPECT_EQ(font.rasterized, 8);
    EXPECT_EQ(atlas.find(font, U'E', 30)->rect, e.rect);
    // Each glyph of the batch has its own place.
    EXPECT_TRUE(apart(*atlas.find(font, U'H', 30), *atlas.find(font, U'W', 30)));
    // A long line is drawn a batch at a time.
    std::u32string many;
    for (char32_t c = 0x4E00; c < 0x4E00 + 2 * GlyphAtlas::kBatch; ++c) many.push_back(c);
    atlas.find(font, U'Z', 12, many);
    EXPECT_EQ(font.rasterized, 8 + static_cast<int>(GlyphAtlas::kBatch));
}

TEST(GlyphAtlasTest, ChangedRowsAreMarkedForUploadUntilUploaded) {
    BoxGlyphSource font;
    GlyphAtlas atlas;
    atlas.beginFrame(font);
    atlas.find(font, U'A', 30);
    ASSERT_EQ(atlas.pages().size(), 1u);
    const GlyphAtlas::Page& page = atlas.pages()[0];
    const GlyphEntry a = *atlas.find(font, U'A', 30);
    const int pad = GlyphAtlas::kPadding;
    // A new page holds and sends only the rows its glyphs reach, with their padding.
    EXPECT_EQ(page.dirtyTop, a.rect.y - pad);
    EXPECT_EQ(page.dirtyBottom, a.rect.y + a.rect.height + pad);
    EXPECT_EQ(page.rows(), page.dirtyBottom);
    atlas.markUploaded(0);
    EXPECT_FALSE(page.dirty());
    const GlyphEntry b = *atlas.find(font, U'B', 30);
    EXPECT_EQ(page.dirtyTop, b.rect.y - pad);
    EXPECT_EQ(page.dirtyBottom, b.rect.y + b.rect.height + pad);
    // A glyph on a lower shelf grows the page to its rows, zeroed.
    const GlyphEntry wide = *atlas.find(font, U'W', 700);
    const GlyphEntry big = *atlas.find(font, U'W', 701);
    ASSERT_EQ(big.page, 0);
    EXPECT_GT(big.rect.y, wide.rect.y + wide.rect.height);
    EXPECT_EQ(page.rows(), big.rect.y + big.rect.height + pad);
    EXPECT_EQ(page.alpha[static_cast<std::size_t>(big.rect.y - 1) * GlyphAtlas::kPageSize + big.rect.x], 0);
}

TEST(GlyphAtlasTest, FullPagesAddPagesAndTheCacheStartsOverAtTheLimit) {
    BoxGlyphSource font;
    GlyphAtlas atlas;
    atlas.beginFrame(font);
    // 250-pixel glyphs: 4 × 5 to a page (with padding).
    char32_t c = 0x4e00;
    while (atlas.pages().size() < static_cast<std::size_t>(GlyphAtlas::kMaxPages)) ASSERT_NE(atlas.find(font, c++, 250), nullptr);
    const int generation = atlas.generation();
    atlas.beginFrame(font);  // a frame later: start over
    EXPECT_TRUE(atlas.pages().empty());
    EXPECT_EQ(atlas.generation(), generation + 1);
    // Within one frame it grows to the hard limit, then stores nothing more.
    while (atlas.pages().size() < static_cast<std::size_t>(GlyphAtlas::kHardPageLimit)) atlas.find(font, c++, 250);
    for (int i = 0; i < 100; ++i) atlas.find(font, c++, 250);
    EXPECT_EQ(atlas.pages().size(), static_cast<std::size_t>(GlyphAtlas::kHardPageLimit));
    EXPECT_EQ(atlas.find(font, c++, 250), nullptr);
}

TEST(GlyphAtlasTest, AnotherFontStartsTheCacheOver) {
    BoxGlyphSource a, b;
    GlyphAtlas atlas;
    atlas.beginFrame(a);
    atlas.find(a, U'A', 30);
    const int generation = atlas.generation();
    atlas.beginFrame(b);
    EXPECT_EQ(atlas.generation(), generation + 1);
    atlas.find(b, U'A', 30);
    EXPECT_EQ(b.rasterized, 1);
}
