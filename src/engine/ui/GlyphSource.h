#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// Vertical measures of a font in em units (multiply by the font size).
struct FontMetrics {
    float ascent = 0.8f;    // above the baseline
    float descent = -0.2f;  // below it, negative
    float lineGap = 0;
    float lineHeight() const { return ascent - descent + lineGap; }
};

// One glyph's coverage, for the renderer's glyph cache: rows from the top,
// one byte a pixel. left and top place the bitmap's top-left corner relative
// to the pen on the baseline, in pixels (top counts up from the baseline).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<std::uint8_t> alpha;
};

// Where text layout gets its measures, and the renderer its glyph shapes: a
// TrueType font natively, the browser's fonts on the web, a fixed metric when
// neither is there.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual FontMetrics metrics() const = 0;
    // Horizontal advance in em units; a missing glyph advances like the
    // font's placeholder glyph.
    virtual float advance(char32_t c) const = 0;
    virtual bool hasGlyph(char32_t c) const = 0;
    // The glyph drawn at pixelsPerEm; nothing for a glyph without ink (a
    // space) or a source that only measures.
    virtual std::optional<GlyphBitmap> rasterize(char32_t, float /*pixelsPerEm*/) const { return std::nullopt; }
    // Several glyphs, in the order asked: a source that draws a batch for
    // about the price of one (the browser's canvas) draws them together.
    virtual std::vector<std::optional<GlyphBitmap>> rasterizeAll(std::u32string_view chars, float pixelsPerEm) const;
};

// Half an em for narrow characters, one em for wide (Chinese) ones.
class FixedAdvanceGlyphSource final : public GlyphSource {
public:
    FontMetrics metrics() const override { return {}; }
    float advance(char32_t c) const override;
    bool hasGlyph(char32_t) const override { return true; }
};

// A TrueType source over the font's bytes (index: the face in a collection),
// or the fixed metric with a warning when there are no bytes or they are not
// a font.
std::shared_ptr<const GlyphSource> makeGlyphSource(std::optional<std::string> fontBytes, std::string_view name,
                                                   int index = 0);
// The fixed metric, with a warning that name gave no usable font (the web,
// which has no TrueType reader, when the page has no canvas).
std::shared_ptr<const GlyphSource> fixedAdvanceInstead(std::string_view name);

namespace platform {
// The UI font of this platform, loaded once per process.
std::shared_ptr<const GlyphSource> defaultGlyphSource();
}  // namespace platform

// The glyph source of the current engine's texts (the platform's unless a
// test or tool sets another).
class FontService final : public EngineService {
public:
    const GlyphSource& source();
    void setSource(std::shared_ptr<const GlyphSource> source) { source_ = std::move(source); }

private:
    std::shared_ptr<const GlyphSource> source_;
};

struct Fonts {
    static const GlyphSource& source() { return Engine::current().service<FontService>().source(); }
    static void setSource(std::shared_ptr<const GlyphSource> s) {
        Engine::current().service<FontService>().setSource(std::move(s));
    }
};

}  // namespace engine
