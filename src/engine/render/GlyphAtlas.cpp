#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/ui/GlyphSource.h"

namespace engine {

void GlyphAtlas::beginFrame(const GlyphSource& source) {
    if (&source != source_ || static_cast<int>(pages_.size()) >= kMaxPages) reset();
    source_ = &source;
}

void GlyphAtlas::reset() {
    pages_.clear();
    glyphs_.clear();
    ++generation_;
}

namespace {
std::uint64_t keyOf(char32_t c, int pixelSize) { return (static_cast<std::uint64_t>(pixelSize) << 32) | c; }
}  // namespace

const GlyphEntry* GlyphAtlas::find(const GlyphSource& source, char32_t c, int pixelSize, std::u32string_view ahead) {
    if (&source != source_) {
        reset();
        source_ = &source;
    }
    if (auto it = glyphs_.find(keyOf(c, pixelSize)); it != glyphs_.end()) return &it->second;

    std::u32string batch(1, c);
    for (char32_t next : ahead) {
        if (batch.size() >= kBatch) break;
        if (batch.find(next) == std::u32string::npos && !glyphs_.contains(keyOf(next, pixelSize))) batch.push_back(next);
    }
    const auto bitmaps = source.rasterizeAll(batch, static_cast<float>(pixelSize));
    const GlyphEntry* found = store(keyOf(c, pixelSize), bitmaps.front());
    for (std::size_t i = 1; i < batch.size(); ++i) store(keyOf(batch[i], pixelSize), bitmaps[i]);
    return found;
}

// Nothing, and nothing remembered, when the pages are full.
const GlyphEntry* GlyphAtlas::store(std::uint64_t key, const std::optional<GlyphBitmap>& bitmap) {
    GlyphEntry entry;
    if (bitmap) {
        int x = 0, y = 0;
        if (!place(bitmap->width, bitmap->height, x, y)) return nullptr;
        entry = {static_cast<int>(pages_.size()) - 1, {x, y, bitmap->width, bitmap->height}, bitmap->left, bitmap->top};
        Page& page = pages_.back();
        const int top = y - kPadding, bottom = std::min(y + bitmap->height + kPadding, kPageSize);
        if (page.rows() < bottom) page.alpha.resize(static_cast<std::size_t>(bottom) * kPageSize);
        for (int row = 0; row < bitmap->height; ++row)
            std::copy_n(bitmap->alpha.begin() + static_cast<std::ptrdiff_t>(row) * bitmap->width, bitmap->width,
                        page.alpha.begin() + static_cast<std::ptrdiff_t>(y + row) * kPageSize + x);
        page.dirtyTop = std::min(page.dirtyTop, top);
        page.dirtyBottom = std::max(page.dirtyBottom, bottom);
    }
    return &glyphs_.emplace(key, entry).first->second;
}

// Rows ("shelves") as tall as their tallest glyph, filled left to right.
bool GlyphAtlas::place(int width, int height, int& x, int& y) {
    const int w = width + kPadding, h = height + kPadding;
    if (w > kPageSize || h > kPageSize) return false;
    if (!pages_.empty()) {
        Page& p = pages_.back();
        if (p.penX + w > kPageSize) {
            p.shelfY += p.shelfHeight;
            p.penX = 0;
            p.shelfHeight = 0;
        }
        if (p.shelfY + h <= kPageSize) {
            x = p.penX + kPadding;
            y = p.shelfY + kPadding;
            p.penX += w;
            p.shelfHeight = std::max(p.shelfHeight, h);
            return x + width <= kPageSize && y + height <= kPageSize;
        }
    }
    if (static_cast<int>(pages_.size()) >= kHardPageLimit) return false;
    pages_.emplace_back();
    return place(width, height, x, y);
}

void GlyphAtlas::markUploaded(std::size_t page) {
    pages_[page].dirtyTop = kPageSize;
    pages_[page].dirtyBottom = 0;
}

}  // namespace engine
