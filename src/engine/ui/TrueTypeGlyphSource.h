#pragma once
#include <memory>
#include <string>

#include "engine/ui/GlyphSource.h"

namespace engine {

// Glyph measures and shapes read with stb_truetype from a font held in
// memory.
class TrueTypeGlyphSource final : public GlyphSource {
public:
    // Nothing when the bytes are not a TrueType font or collection.
    static std::shared_ptr<TrueTypeGlyphSource> create(std::string fontBytes, int index = 0);
    ~TrueTypeGlyphSource() override;

    FontMetrics metrics() const override { return metrics_; }
    float advance(char32_t c) const override;
    bool hasGlyph(char32_t c) const override;
    std::optional<GlyphBitmap> rasterize(char32_t c, float pixelsPerEm) const override;

private:
    struct Font;
    TrueTypeGlyphSource();
    std::unique_ptr<Font> font_;
    FontMetrics metrics_;
    float emScale_ = 0;  // font units to em
};

}  // namespace engine
