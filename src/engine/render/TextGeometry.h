#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GlyphAtlas;
class GlyphSource;
class Text;
struct UiItem;

// Glyphs are rasterised at the size they cover on the screen, up to this.
inline constexpr int kMaxGlyphPixels = 256;

// One quad per inked glyph of the text's layout in UI world space, placed
// on whole pixels so the cached bitmaps draw sharp; appended as one item per
// glyph page used. color is what the text draws in (its own under the
// groups above it).
void appendTextGlyphs(std::vector<UiItem>& out, const Text& text, Color color, const GlyphSource& source,
                      GlyphAtlas& glyphs);

}  // namespace engine
