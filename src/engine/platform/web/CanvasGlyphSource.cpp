// Browser: text is measured and drawn by the browser's own fonts through a
// 2-D canvas, so no font file is downloaded and every character the browser
// can show is there. Under Node (the wasm unit tests) there is no canvas:
// the fixed metric stands in.
#include <emscripten.h>

#include <cmath>
#include <unordered_map>

#include "engine/ui/GlyphSource.h"

namespace engine::platform {
namespace {

// The family list prefers the phone and desktop fonts that cover Chinese,
// then any sans-serif face.
EM_JS(int, canvasTextSetUp, (), {
    if (typeof document === 'undefined') return 0;
    var measure = document.createElement('canvas').getContext('2d');
    var draw = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
    if (!measure || !draw) return 0;
    var family = '"PingFang SC", "Microsoft YaHei", "Noto Sans CJK SC", "WenQuanYi Micro Hei", sans-serif';
    measure.font = '100px ' + family;
    Module['truckText'] = {measure: measure, draw: draw, family: family};
    return 1;
});

// Measures at 100 px and answers in em units.
EM_JS(float, canvasTextMeasure, (int what, int codepoint), {
    var ctx = Module['truckText'].measure;
    if (what === 0) return ctx.measureText(String.fromCodePoint(codepoint)).width / 100;
    var m = ctx.measureText('Mg\u56fd');
    if (what === 1) return (m.fontBoundingBoxAscent || m.actualBoundingBoxAscent) / 100;
    return -(m.fontBoundingBoxDescent || m.actualBoundingBoxDescent) / 100;
});

// Draws one character white on clear at px pixels per em and copies its
// coverage into out (at most capacity bytes, rows from the top); box gets
// width, height, left and top (pen on the baseline). Answers the bytes
// written, 0 for a character without ink, -1 when it does not fit.
EM_JS(int, canvasTextDraw, (int codepoint, float px, int* box, unsigned char* out, int capacity), {
    var text = Module['truckText'];
    var ctx = text.draw;
    var ch = String.fromCodePoint(codepoint);
    // Parsing the font list is the dearest step of a glyph: only on a new size.
    if (text.px !== px) {
        ctx.font = px + 'px ' + text.family;
        text.px = px;
    }
    var m = ctx.measureText(ch);
    var left = Math.floor(-m.actualBoundingBoxLeft) - 1;
    var top = Math.ceil(m.actualBoundingBoxAscent) + 1;
    var w = Math.ceil(m.actualBoundingBoxRight) + 1 - left;
    var h = top + Math.ceil(m.actualBoundingBoxDescent) + 1;
    if (!(w > 2 && h > 2)) return 0;
    if (w * h > capacity) return -1;
    var canvas = ctx.canvas;
    if (canvas.width < w || canvas.height < h) {
        canvas.width = Math.max(canvas.width, w);
        canvas.height = Math.max(canvas.height, h);
        ctx.font = px + 'px ' + text.family;
    }
    ctx.clearRect(0, 0, w, h);
    ctx.fillStyle = '#fff';
    ctx.textBaseline = 'alphabetic';
    ctx.fillText(ch, -left, top);
    var pixels = ctx.getImageData(0, 0, w, h).data;
    var ink = 0;
    for (var i = 0; i < w * h; i++) {
        var a = pixels[i * 4 + 3];
        HEAPU8[out + i] = a;
        ink |= a;
    }
    if (!ink) return 0;
    HEAP32[(box >> 2) + 0] = w;
    HEAP32[(box >> 2) + 1] = h;
    HEAP32[(box >> 2) + 2] = left;
    HEAP32[(box >> 2) + 3] = top;
    return w * h;
});

enum Measure { kAdvance = 0, kAscent = 1, kDescent = 2 };

class CanvasGlyphSource final : public GlyphSource {
public:
    CanvasGlyphSource() {
        metrics_.ascent = canvasTextMeasure(kAscent, 0);
        metrics_.descent = canvasTextMeasure(kDescent, 0);
    }
    FontMetrics metrics() const override { return metrics_; }
    float advance(char32_t c) const override {
        auto [it, fresh] = advances_.try_emplace(c, 0.0f);
        if (fresh) it->second = canvasTextMeasure(kAdvance, static_cast<int>(c));
        return it->second;
    }
    // The browser falls back across its fonts, so every character shows.
    bool hasGlyph(char32_t) const override { return true; }

    std::optional<GlyphBitmap> rasterize(char32_t c, float pixelsPerEm) const override {
        // Glyphs reach a little past their em square; twice it is plenty.
        const int side = static_cast<int>(std::ceil(pixelsPerEm * 2)) + 4;
        GlyphBitmap g;
        g.alpha.resize(static_cast<std::size_t>(side) * side);
        int box[4] = {};
        const int written =
            canvasTextDraw(static_cast<int>(c), pixelsPerEm, box, g.alpha.data(), static_cast<int>(g.alpha.size()));
        if (written <= 0) return std::nullopt;
        g.width = box[0];
        g.height = box[1];
        g.left = box[2];
        g.top = box[3];
        g.alpha.resize(static_cast<std::size_t>(written));
        return g;
    }

private:
    FontMetrics metrics_;
    mutable std::unordered_map<char32_t, float> advances_;
};

}  // namespace

std::shared_ptr<const GlyphSource> defaultGlyphSource() {
    static const std::shared_ptr<const GlyphSource> source =
        canvasTextSetUp() ? std::make_shared<CanvasGlyphSource>()
                          : fixedAdvanceInstead("this page (no canvas)");
    return source;
}

}  // namespace engine::platform
