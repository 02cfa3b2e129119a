// Browser: text is measured and drawn by the browser's own fonts through a
// 2-D canvas, so no font file is downloaded and every character the browser
// can show is there. Under Node (the wasm unit tests) there is no canvas:
// the fixed metric stands in.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/GlyphSource.h"

namespace engine::platform {
namespace {

// The page may name the fonts (Module.fontFamily: web/index.html does, and
// finds and loads them while the program downloads); otherwise any
// sans-serif face.
EM_JS(int, canvasTextSetUp, (), {
    if (typeof document === 'undefined') return 0;
    var measure = document.createElement('canvas').getContext('2d');
    var draw = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
    if (!measure || !draw) return 0;
    var family = Module['fontFamily'] || 'sans-serif';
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

// Draws count characters white on clear at px pixels per em, side by side on
// one canvas read back once (a read-back costs about as much for a hundred
// glyphs as for one), and hands the canvas's pixels over as they are: their
// RGBA copied into the program's memory (malloc'ed, the caller frees it; 0
// when there was nothing to draw or no room). boxes gets six numbers a
// character: width, height, left and top (pen on the baseline) and where its
// cell lies in the pixels (x, y), width 0 for a character without a box;
// after them, the pixels' width and height. (The program takes each glyph's
// alpha out: as a loop in this script, which runs once and so is never
// optimised, it cost more than the drawing.)
EM_JS(unsigned char*, canvasTextDraw, (const int* codepoints, int count, float px, int* boxes), {
    var text = Module['truckText'];
    var ctx = text.draw;
    // Parsing the font list is the dearest step of a glyph: only on a new size.
    if (text.px !== px) {
        ctx.font = px + 'px ' + text.family;
        text.px = px;
    }
    var kRowWidth = 512, kGap = 4;  // a wider canvas costs more to clear and read than it saves
    var cells = [], x = 0, y = 0, rowHeight = 0, width = 0;
    for (var i = 0; i < count; i++) {
        var ch = String.fromCodePoint(HEAP32[(codepoints >> 2) + i]);
        var m = ctx.measureText(ch);
        var left = Math.floor(-m.actualBoundingBoxLeft) - 1;
        var top = Math.ceil(m.actualBoundingBoxAscent) + 1;
        var w = Math.ceil(m.actualBoundingBoxRight) + 1 - left;
        var h = top + Math.ceil(m.actualBoundingBoxDescent) + 1;
        if (!(w > 2 && h > 2)) {
            cells.push(null);
            continue;
        }
        if (x > 0 && x + w > kRowWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        cells.push({ch: ch, x: x, y: y, w: w, h: h, left: left, top: top});
        x += w + kGap;
        width = Math.max(width, x);
        rowHeight = Math.max(rowHeight, h + kGap);
    }
    var height = y + rowHeight;
    var at = 0;
    if (width > 0) {
        var canvas = ctx.canvas;
        if (canvas.width < width || canvas.height < height) {
            canvas.width = Math.max(canvas.width, width);
            canvas.height = Math.max(canvas.height, height);
            ctx.font = px + 'px ' + text.family;
        }
        ctx.clearRect(0, 0, width, height);
        ctx.fillStyle = '#fff';
        ctx.textBaseline = 'alphabetic';
        cells.forEach(function (c) { if (c) ctx.fillText(c.ch, c.x - c.left, c.y + c.top); });
        var pixels = ctx.getImageData(0, 0, width, height).data;
        at = _malloc(pixels.length);
        if (at) HEAPU8.set(pixels, at);  // the view as it is after malloc, which may grow the memory
    }
    cells.forEach(function (c, i) {
        var box = (boxes >> 2) + i * 6;
        HEAP32[box] = c && at ? c.w : 0;
        if (!c || !at) return;
        HEAP32[box + 1] = c.h;
        HEAP32[box + 2] = c.left;
        HEAP32[box + 3] = c.top;
        HEAP32[box + 4] = c.x;
        HEAP32[box + 5] = c.y;
    });
    HEAP32[(boxes >> 2) + count * 6] = width;
    HEAP32[(boxes >> 2) + count * 6 + 1] = height;
    return at;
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
        return std::move(rasterizeAll(std::u32string_view(&c, 1), pixelsPerEm).front());
    }

    std::vector<std::optional<GlyphBitmap>> rasterizeAll(std::u32string_view chars,
                                                         float pixelsPerEm) const override {
        // Glyphs reach a little past their em square; twice it is plenty.
        const int side = static_cast<int>(std::ceil(pixelsPerEm * 2)) + 4;
        const std::size_t glyphBytes = static_cast<std::size_t>(side) * side;
        const std::size_t perBatch = std::max<std::size_t>(1, kBatchBytes / glyphBytes);
        std::vector<std::optional<GlyphBitmap>> out;
        out.reserve(chars.size());
        for (std::size_t first = 0; first < chars.size(); first += perBatch)
            drawBatch(chars.substr(first, perBatch), pixelsPerEm, out);
        return out;
    }

private:
    // The most coverage one batch draws (its canvas's pixels, read back, are four bytes each).
    static constexpr std::size_t kBatchBytes = 1 << 20;

    static void drawBatch(std::u32string_view chars, float pixelsPerEm,
                          std::vector<std::optional<GlyphBitmap>>& out) {
        const std::vector<int> codepoints(chars.begin(), chars.end());
        const std::size_t n = chars.size();
        std::vector<int> boxes(n * 6 + 2);
        const std::unique_ptr<unsigned char, void (*)(void*)> rgba(
            canvasTextDraw(codepoints.data(), static_cast<int>(n), pixelsPerEm, boxes.data()), std::free);
        const auto imageWidth = static_cast<std::size_t>(boxes[n * 6]);
        for (std::size_t i = 0; i < n; ++i) {
            std::optional<GlyphBitmap>& glyph = out.emplace_back();
            const int* box = &boxes[i * 6];
            if (!rgba || box[0] <= 0) continue;
            GlyphBitmap g;
            g.width = box[0];
            g.height = box[1];
            g.left = box[2];
            g.top = box[3];
            g.alpha.resize(static_cast<std::size_t>(g.width) * g.height);
            std::uint8_t ink = 0;
            for (int row = 0; row < g.height; ++row) {
                const unsigned char* from =
                    rgba.get() + (static_cast<std::size_t>(box[5] + row) * imageWidth + box[4]) * 4 + 3;
                std::uint8_t* to = g.alpha.data() + static_cast<std::size_t>(row) * g.width;
                for (int col = 0; col < g.width; ++col) {
                    to[col] = from[col * 4];
                    ink |= to[col];
                }
            }
            if (ink) glyph = std::move(g);
        }
    }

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
