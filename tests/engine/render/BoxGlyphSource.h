#pragma once
#include <cmath>

#include "engine/ui/GlyphSource.h"

namespace testing_support {

// Glyphs that are solid boxes: half an em wide for narrow characters, a
// space has no ink, 'W' is wide. Counts what it was asked to draw.
class BoxGlyphSource final : public engine::GlyphSource {
public:
    engine::FontMetrics metrics() const override { return {}; }
    float advance(char32_t c) const override { return c == U'W' ? 1.0f : 0.5f; }
    bool hasGlyph(char32_t) const override { return true; }
    std::optional<engine::GlyphBitmap> rasterize(char32_t c, float pixelsPerEm) const override {
        ++rasterized;
        if (c == U' ') return std::nullopt;
        const int w = static_cast<int>(std::lround(advance(c) * pixelsPerEm * 0.8f));
        const int h = static_cast<int>(std::lround(pixelsPerEm * 0.7f));
        return engine::GlyphBitmap{w, h, 1, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h), 255)};
    }
    std::vector<std::optional<engine::GlyphBitmap>> rasterizeAll(std::u32string_view chars,
                                                                 float pixelsPerEm) const override {
        ++batches;
        return GlyphSource::rasterizeAll(chars, pixelsPerEm);
    }
    mutable int rasterized = 0;
    mutable int batches = 0;
};

}  // namespace testing_support
