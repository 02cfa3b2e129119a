// Desktop and headless: the UI font comes from the system's font folder
// (Debian's fonts-wqy-microhei: Latin and Chinese in one face).
#include "engine/prefs/AtomicFile.h"
#include "engine/ui/GlyphSource.h"

namespace engine::platform {

namespace {
constexpr const char* kUiFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

std::shared_ptr<const GlyphSource> defaultGlyphSource() {
    // Once per process: the font is 5 MB and never changes while we run.
    static const std::shared_ptr<const GlyphSource> source = makeGlyphSource(readWholeFile(kUiFontPath), kUiFontPath);
    return source;
}

}  // namespace engine::platform
