/*
 * Turns the bytes of one font into em-based measures and glyph bitmaps through stb_truetype.
 * create() moves the bytes into Font before stb_truetype gets a pointer to them, then stores the
 * em scale and line metrics. The const calls look each character up afresh and keep no cache.
 */
#include "engine/ui/TrueTypeGlyphSource.h"

// Static: another module (the renderer) may compile its own copy.
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

struct TrueTypeGlyphSource::Font {
    std::string bytes;  // stb_truetype reads from here: never moved after set-up
    stbtt_fontinfo info{};
};

TrueTypeGlyphSource::TrueTypeGlyphSource() : font_(std::make_unique<Font>()) {}
TrueTypeGlyphSource::~TrueTypeGlyphSource() = default;

std::shared_ptr<TrueTypeGlyphSource> TrueTypeGlyphSource::create(std::string fontBytes, int index) {
    std::shared_ptr<TrueTypeGlyphSource> s(new TrueTypeGlyphSource());
    s->font_->bytes = std::move(fontBytes);
    const auto* data = reinterpret_cast<const unsigned char*>(s->font_->bytes.data());
    // The smallest table directory is 12 bytes; stb_truetype trusts what it reads.
    if (s->font_->bytes.size() < 12) return nullptr;
    const int offset = stbtt_GetFontOffsetForIndex(data, index);
    if (offset < 0 || !stbtt_InitFont(&s->font_->info, data, offset)) return nullptr;
    // The scale for a one-pixel em is 1 / units per em: with 2048 units, an advance of 1024 comes
    // out as 0.5 em.
    s->emScale_ = stbtt_ScaleForMappingEmToPixels(&s->font_->info, 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&s->font_->info, &ascent, &descent, &gap);
    s->metrics_ = {ascent * s->emScale_, descent * s->emScale_, gap * s->emScale_};
    return s;
}

float TrueTypeGlyphSource::advance(char32_t c) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&font_->info, static_cast<int>(c), &advance, &bearing);
    return advance * emScale_;
}

bool TrueTypeGlyphSource::hasGlyph(char32_t c) const {
    // Glyph 0 is the font's missing-glyph shape, which advance() and rasterize() use for unmapped
    // characters.
    return stbtt_FindGlyphIndex(&font_->info, static_cast<int>(c)) != 0;
}

std::optional<GlyphBitmap> TrueTypeGlyphSource::rasterize(char32_t c, float pixelsPerEm) const {
    // The negated test refuses NaN as well as zero and negative sizes.
    if (!(pixelsPerEm > 0)) return std::nullopt;
    const float scale = stbtt_ScaleForMappingEmToPixels(&font_->info, pixelsPerEm);
    const int glyph = stbtt_FindGlyphIndex(&font_->info, static_cast<int>(c));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    // A space has an empty box: no bitmap, though its advance still counts.
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    // The box has y pointing down from the baseline: y0 = -12 and y1 = 3 give 15 rows, the top one
    // 12 above the baseline.
    GlyphBitmap b{x1 - x0, y1 - y0, x0, -y0, {}};
    b.alpha.resize(static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
    stbtt_MakeGlyphBitmap(&font_->info, b.alpha.data(), b.width, b.height, b.width, scale, scale, glyph);
    return b;
}

}  // namespace engine
