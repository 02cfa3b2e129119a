#pragma once
#include <optional>

#include "engine/ui/Rect.h"

namespace engine {

class GlyphAtlas;
class GlyphSource;
class Text;
class UiBatcher;

// Glyphs are rasterised at the size they cover on the screen, up to this.
inline constexpr int kMaxGlyphPixels = 256;

// One quad per inked glyph of the text's layout, placed on whole pixels so
// the cached bitmaps draw sharp; one batch item per glyph page used.
void addTextGlyphs(UiBatcher& out, const Text& text, const GlyphSource& source, GlyphAtlas& glyphs,
                   const std::optional<Rect>& clip);

}  // namespace engine
