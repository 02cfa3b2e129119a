/*
 * Turns a laid-out text into textured quads, one for each glyph with ink. The glyph size in screen
 * pixels is chosen first, the atlas is asked for bitmaps of that size, and their pixel measures
 * are scaled back to the text's own units. Each quad is then moved to world space and nudged to
 * whole pixels. Quads are grouped into items by atlas page.
 */
#include "engine/render/TextGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/UiBatcher.h"
#include "engine/ui/GlyphSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Items stay well below the batch limit: four vertices a glyph.
constexpr std::size_t kGlyphsPerItem = 4096;

// The v values are swapped: atlas rows count downwards while the quad's y grows upwards, so the
// quad's lower corner takes the glyph's last row.
UvRect uvOfGlyph(const PixelRect& r) {
    constexpr auto size = static_cast<float>(GlyphAtlas::kPageSize);
    return {{r.x / size, (r.y + r.height) / size}, {(r.x + r.width) / size, r.y / size}};
}

}  // namespace

void appendTextGlyphs(std::vector<UiItem>& out, const Text& text, Color color, const GlyphSource& source,
                      GlyphAtlas& glyphs) {
    const RectTransform* rt = text.rectTransform();
    const float fontSize = text.style().fontSize;
    if (!rt || fontSize <= 0 || text.text().empty()) return;
    const Affine2 toWorld = Affine2::of(*rt);
    // Font size 20 at scale 1.5 asks for 30-pixel glyphs, and a bitmap pixel is then 20 / 30
    // units. Above the limit the bitmap is stretched: size 400 at scale 1 uses 256 pixels of
    // 1.5625 units each.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(fontSize * toWorld.scale())), 1, kMaxGlyphPixels);
    const float unitsPerPixel = fontSize / static_cast<float>(pixelSize);
    const std::uint32_t packed = packColor(color);

    const std::size_t firstItem = out.size();
    // The page's latest item with room for another glyph.
    auto meshFor = [&](int page) -> UiMesh& {
        // The search stops at firstItem, so items that were in the list before this call are never
        // extended.
        for (std::size_t i = out.size(); i-- > firstItem;)
            if (out[i].texture.glyphPage == page) {
                if (out[i].mesh.vertices.size() < 4 * kGlyphsPerItem) return out[i].mesh;
                break;
            }
        // Growing the list can move the items, so a mesh reference holds only until the next call;
        // the loop below asks again for each glyph.
        out.push_back({TextureSource::glyphs(page), {}});
        return out.back().mesh;
    };
    for (const TextLine& line : text.layout().lines) {
        Vec2 pen = line.origin;
        const std::u32string chars = decodeUtf8(line.text);
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const char32_t c = chars[i];
            const GlyphEntry* g = glyphs.find(source, c, pixelSize, std::u32string_view(chars).substr(i + 1));
            // A glyph without ink, or one the atlas cannot give, draws nothing but still moves the
            // pen.
            if (g && g->rect.width > 0) {
                const Vec2 topLeft = pen + Vec2{static_cast<float>(g->left), static_cast<float>(g->top)} * unitsPerPixel;
                const Vec2 size = Vec2{static_cast<float>(g->rect.width), static_cast<float>(g->rect.height)} * unitsPerPixel;
                UiMesh& mesh = meshFor(g->page);
                const std::size_t first = mesh.vertices.size();
                appendQuad(mesh, {topLeft.x, topLeft.y - size.y, size.x, size.y}, uvOfGlyph(g->rect), packed);
                transformVertices(mesh, first, toWorld);
                // Whole pixels: the bitmap's texels then fall on screen pixels.
                const Vec2 corner = toWorld.apply(topLeft);
                // All four corners get the same shift, which keeps the quad's size: a corner at
                // (10.3, 4.6) moves by (-0.3, 0.4).
                const Vec2 shift = Vec2{std::round(corner.x), std::round(corner.y)} - corner;
                for (std::size_t i = first; i < mesh.vertices.size(); ++i) mesh.vertices[i].position = mesh.vertices[i].position + shift;
            }
            // The pen itself is not rounded, so the rounding of single glyphs does not add up
            // along the line.
            pen.x += source.advance(c) * fontSize;
        }
    }
}

}  // namespace engine
