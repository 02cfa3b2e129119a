/*
 * Turns a string into one distance shape that can be filled or outlined like the drawn ones. The
 * font is loaded once by uiFace; text then decodes the string, asks stb_truetype for a distance
 * bitmap per glyph, sets these along a baseline and returns a closure that owns them. The bitmaps
 * are read later, when that closure is called with a point and takes the smallest distance over
 * the glyphs. Distances are negative inside the ink and positive outside.
 */
#include "Lettering.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace art {
namespace {

constexpr const char* kUiFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Distances reach this far (pixels) round each glyph; beyond, they read as this.
constexpr int kReach = 10;
constexpr unsigned char kOnEdge = 128;
// A byte loses 12.8 per pixel going outwards from 128: byte 64 lies 5 pixels outside the edge,
// byte 192 lies 5 inside.
constexpr float kPerPixel = static_cast<float>(kOnEdge) / kReach;

std::vector<char32_t> codepoints(const std::string& utf8) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
        // Masks the length bits off the lead byte: E4 B8 AD has two extra bytes, so 0xe4 & 0x0f
        // gives 4 and the loop builds 0x4e2d. The loop's size test keeps a sequence cut off at the
        // end from reading past the string.
        char32_t c = extra == 0 ? lead : lead & (0x3f >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3f);
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// One glyph's distance bitmap placed in text coordinates (baseline at y 0).
struct PlacedGlyph {
    float x = 0, y = 0;
    int width = 0, height = 0;
    std::vector<unsigned char> values;

    float distance(P p) const {
        const float u = p.x - x - 0.5f, v = p.y - y - 0.5f;
        if (values.empty() || u < 0 || v < 0 || u > static_cast<float>(width - 1) || v > static_cast<float>(height - 1)) {
            const float dx = std::max({-u, u - static_cast<float>(width - 1), 0.0f});
            const float dy = std::max({-v, v - static_cast<float>(height - 1), 0.0f});
            // Past the bitmap the distance keeps growing from kReach, so the nearest glyph still
            // wins in text's minimum.
            return kReach + std::sqrt(dx * dx + dy * dy);
        }
        // Holding the cell to width - 2 keeps the right and lower neighbours in range; on the last
        // column fu simply becomes 1.
        const int u0 = std::min(static_cast<int>(u), width - 2), v0 = std::min(static_cast<int>(v), height - 2);
        const float fu = u - static_cast<float>(u0), fv = v - static_cast<float>(v0);
        auto at = [&](int a, int b) { return static_cast<float>(values[static_cast<std::size_t>(b * width + a)]); };
        const float value = (at(u0, v0) * (1 - fu) + at(u0 + 1, v0) * fu) * (1 - fv) +
                            (at(u0, v0 + 1) * (1 - fu) + at(u0 + 1, v0 + 1) * fu) * fv;
        return (kOnEdge - value) / kPerPixel;
    }
};

}  // namespace

struct Lettering::Font {
    // info keeps a pointer into bytes, so this buffer must stay as it is after stbtt_InitFont.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

Lettering::Lettering(std::unique_ptr<Font> font) : font_(std::move(font)) {}
Lettering::~Lettering() = default;

const Lettering& Lettering::uiFace() {
    static const Lettering face = [] {
        auto font = std::make_unique<Font>();
        std::ifstream in(kUiFontPath, std::ios::binary);
        font->bytes.assign(std::istreambuf_iterator<char>(in), {});
        // An unreadable file leaves bytes empty and takes the -1 path to the throw before
        // stb_truetype reads anything. Index 0 picks the first face of the collection.
        const int offset = font->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(font->bytes.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&font->info, font->bytes.data(), offset))
            throw std::runtime_error(std::string("cannot read the font ") + kUiFontPath);
        return Lettering(std::move(font));
    }();
    return face;
}

Shape Lettering::text(const std::string& utf8, P centre, float capHeight, float boldness) const {
    const stbtt_fontinfo& info = font_->info;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBox(&info, '8', &x0, &y0, &x1, &y1);
    // y1 stays 0 if the font has no '8'; the floor of 1 avoids dividing by zero.
    const float scale = capHeight / static_cast<float>(std::max(y1, 1));

    std::vector<PlacedGlyph> glyphs;
    float pen = 0, inkLeft = 1e9f, inkRight = -1e9f, inkTop = 1e9f, inkBottom = -1e9f;
    const auto text = codepoints(utf8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int cp = static_cast<int>(text[i]);
        PlacedGlyph g;
        int xoff = 0, yoff = 0;
        unsigned char* sdf = stbtt_GetCodepointSDF(&info, scale, cp, kReach, kOnEdge, kPerPixel, &g.width, &g.height, &xoff, &yoff);
        // A glyph without an outline, such as a space, yields no bitmap but still moves the pen.
        if (sdf) {
            g.values.assign(sdf, sdf + static_cast<std::ptrdiff_t>(g.width) * g.height);
            stbtt_FreeSDF(sdf, nullptr);
            g.x = pen + static_cast<float>(xoff);
            g.y = static_cast<float>(yoff);
            // The bitmap carries kReach of padding on each side, taken off here: x -8 and width 60
            // give ink from 2 to 42.
            inkLeft = std::min(inkLeft, g.x + kReach);
            inkRight = std::max(inkRight, g.x + static_cast<float>(g.width - kReach));
            inkTop = std::min(inkTop, g.y + kReach);
            inkBottom = std::max(inkBottom, g.y + static_cast<float>(g.height - kReach));
            glyphs.push_back(std::move(g));
        }
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, cp, &advance, &bearing);
        pen += static_cast<float>(advance) * scale;
        if (i + 1 < text.size())
            pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&info, cp, static_cast<int>(text[i + 1]))) * scale;
    }
    // Without ink the starting extremes cancel out and origin is centre itself; the shape then
    // reads 40 minus boldness everywhere.
    const P origin = centre - P{(inkLeft + inkRight) / 2, (inkTop + inkBottom) / 2};
    return [glyphs = std::move(glyphs), origin, boldness](P p) {
        float d = kReach * 4;
        for (const PlacedGlyph& g : glyphs) d = std::min(d, g.distance(p - origin));
        return d - boldness;
    };
}

}  // namespace art
