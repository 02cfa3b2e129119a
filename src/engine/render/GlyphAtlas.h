#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

class GlyphSource;
struct GlyphBitmap;

// A glyph's place in the cache. An empty rectangle: a glyph without ink.
struct GlyphEntry {
    int page = 0;
    PixelRect rect;
    int left = 0, top = 0;  // of the bitmap relative to the pen, pixels (top counts up)
};

// Glyphs rasterised on first use by the text's GlyphSource, packed in rows
// onto square pages of coverage bytes. The renderer uploads what changed.
// The cache starts over at the start of a frame once it has filled
// kMaxPages, so a long session of changing texts cannot grow it without end.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 4;
    // A frame asking for more than this draws the rest of its glyphs as nothing.
    static constexpr int kHardPageLimit = 2 * kMaxPages;
    static constexpr int kPadding = 1;  // empty pixels around each glyph, so filtering never reaches a neighbour

    // kPageSize columns; rows are allocated as glyphs reach them (the rest
    // of the page is empty). Only changed rows go up to the GPU, each glyph's
    // with the padding around it, so what filtering reads is always there.
    struct Page {
        std::vector<std::uint8_t> alpha;
        int dirtyTop = kPageSize, dirtyBottom = 0;  // rows changed since the last upload
        int shelfY = 0, shelfHeight = 0, penX = 0;
        bool dirty() const { return dirtyBottom > dirtyTop; }
        int rows() const { return static_cast<int>(alpha.size() / kPageSize); }
    };

    // Starts over when the font changed or the pages are full.
    void beginFrame(const GlyphSource& source);
    // The glyph at pixelSize pixels per em; nothing when it cannot be stored.
    // A missing glyph is drawn together with the missing ones of ahead (the
    // rest of its line), at most kBatch of them.
    const GlyphEntry* find(const GlyphSource& source, char32_t c, int pixelSize, std::u32string_view ahead = {});
    static constexpr std::size_t kBatch = 256;

    const std::vector<Page>& pages() const { return pages_; }
    void markUploaded(std::size_t page);
    // Counts the restarts, so the renderer knows when to forget old pages.
    int generation() const { return generation_; }

private:
    void reset();
    const GlyphEntry* store(std::uint64_t key, const std::optional<GlyphBitmap>& bitmap);
    bool place(int width, int height, int& x, int& y);

    std::vector<Page> pages_;
    std::unordered_map<std::uint64_t, GlyphEntry> glyphs_;
    const GlyphSource* source_ = nullptr;
    int generation_ = 0;
};

}  // namespace engine
