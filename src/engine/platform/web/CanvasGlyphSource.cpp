// Browser: text is measured by the browser's own fonts through a 2-D canvas,
// so no font file is downloaded and every character the browser can show is
// there. Under Node (the wasm unit tests) there is no canvas: the fixed
// metric stands in.
#include <emscripten.h>

#include <unordered_map>

#include "engine/ui/GlyphSource.h"

namespace engine::platform {
namespace {

EM_JS(int, canvasTextAvailable, (), {
    return (typeof document !== 'undefined' && !!document.createElement('canvas').getContext('2d')) ? 1 : 0;
});

// Measures at 100 px and answers in em units. The family list prefers the
// phone and desktop fonts that cover Chinese, then any sans-serif face.
EM_JS(float, canvasTextMeasure, (int what, int codepoint), {
    if (!Module['truckTextContext']) {
        var ctx = document.createElement('canvas').getContext('2d');
        ctx.font = '100px "PingFang SC", "Microsoft YaHei", "Noto Sans CJK SC", "WenQuanYi Micro Hei", sans-serif';
        Module['truckTextContext'] = ctx;
    }
    var ctx = Module['truckTextContext'];
    if (what === 0) return ctx.measureText(String.fromCodePoint(codepoint)).width / 100;
    var m = ctx.measureText('Mg\u56fd');
    if (what === 1) return (m.fontBoundingBoxAscent || m.actualBoundingBoxAscent) / 100;
    return -(m.fontBoundingBoxDescent || m.actualBoundingBoxDescent) / 100;
});

enum Measure { kAdvance = 0, kAscent = 1, kDescent = 2 };

class CanvasGlyphSource final : public GlyphSource {
public:
    CanvasGlyphSource() {
        metrics_.ascent = canvasTextMeasure(kAscent, 0);
        metrics_.descent = canvasTextMeasure(kDescent, 0);
        metrics_.lineGap = 0;
    }
    FontMetrics metrics() const override { return metrics_; }
    float advance(char32_t c) const override {
        auto [it, fresh] = advances_.try_emplace(c, 0.0f);
        if (fresh) it->second = canvasTextMeasure(kAdvance, static_cast<int>(c));
        return it->second;
    }
    // The browser falls back across its fonts, so every character shows.
    bool hasGlyph(char32_t) const override { return true; }

private:
    FontMetrics metrics_;
    mutable std::unordered_map<char32_t, float> advances_;
};

}  // namespace

std::shared_ptr<const GlyphSource> defaultGlyphSource() {
    static const std::shared_ptr<const GlyphSource> source =
        canvasTextAvailable() ? std::make_shared<CanvasGlyphSource>()
                              : makeGlyphSource(std::nullopt, "this page (no canvas)");
    return source;
}

}  // namespace engine::platform
