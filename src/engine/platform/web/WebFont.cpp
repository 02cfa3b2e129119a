// Browser: no font file to read. Until the canvas-measured source exists,
// text is measured with the fixed metric (one warning per run).
#include "engine/ui/GlyphSource.h"

namespace engine::platform {

std::shared_ptr<const GlyphSource> defaultGlyphSource() {
    static const std::shared_ptr<const GlyphSource> source = makeGlyphSource(std::nullopt, "the web build");
    return source;
}

}  // namespace engine::platform
