/*
 * Supplies text with a glyph source that can be measured even when no font loads. makeGlyphSource
 * tries the font bytes first and falls back to a fixed advance, while FontService picks the
 * platform's source on first use.
 */
#include "engine/ui/GlyphSource.h"

#include "engine/core/Log.h"
#include "engine/ui/TrueTypeGlyphSource.h"
#include "engine/ui/Utf8.h"

namespace engine {

std::vector<std::optional<GlyphBitmap>> GlyphSource::rasterizeAll(std::u32string_view chars,
                                                                 float pixelsPerEm) const {
    std::vector<std::optional<GlyphBitmap>> out;
    out.reserve(chars.size());
    // Blanks keep their empty entry, so out[i] belongs to chars[i].
    for (char32_t c : chars) out.push_back(rasterize(c, pixelsPerEm));
    return out;
}

float FixedAdvanceGlyphSource::advance(char32_t c) const { return isWideCharacter(c) ? 1.0f : 0.5f; }

std::shared_ptr<const GlyphSource> fixedAdvanceInstead(std::string_view name) {
    Log::warning("Fonts: no usable font at " + std::string(name) + "; text is measured with a fixed advance");
    return std::make_shared<FixedAdvanceGlyphSource>();
}

std::shared_ptr<const GlyphSource> makeGlyphSource(std::optional<std::string> fontBytes, std::string_view name,
                                                   int index) {
    if (fontBytes)
        if (auto font = TrueTypeGlyphSource::create(std::move(*fontBytes), index)) return font;
    return fixedAdvanceInstead(name);
}

const GlyphSource& FontService::source() {
    // A source set before the first call keeps the platform's from being asked for; setting null
    // brings it back on the next call.
    if (!source_) source_ = platform::defaultGlyphSource();
    return *source_;
}

}  // namespace engine
