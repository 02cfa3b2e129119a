/*
 * Paints pictures from signed distance functions: a fill takes the shape's distance at each pixel
 * centre, turns it into coverage and blends the paint's colour over what is there. Later fills
 * cover earlier ones, so callers paint from back to front. Pixels stay premultiplied while
 * painting, and rgba() turns them into straight alpha at the end.
 */
#include "ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace art {

Colour hex(std::uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255, static_cast<float>((rgb >> 8) & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, alpha};
}

// t is not clamped here; the gradients below clamp it before they call.
Colour mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Paint solid(Colour c) {
    return [c](P) { return c; };
}

// y0 and y1 must differ, as their difference is the divisor. From 10 to 246, a point at y 128
// gives 118 / 236 = 0.5, an even mix.
Paint vertical(Colour top, Colour bottom, float y0, float y1) {
    return [=](P p) { return mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

Paint radial(Colour inner, Colour outer, P centre, float radius) {
    return [=](P p) { return mix(inner, outer, std::clamp(length(p - centre) / radius, 0.0f, 1.0f)); };
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void Canvas::over(std::size_t i, Colour c, float coverage) {
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    Premultiplied& d = pixels_[i];
    d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
}

void Canvas::fill(const Shape& shape, const Paint& paint, float softness) {
    const float edge = std::max(softness, 1.0f);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const P p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = shape(p);
            // A distance of 0 gives half coverage. A hard edge fades over one pixel, from 0.5
            // inside to 0.5 outside; a softness of 10 fades from 5 inside to 5 outside.
            float coverage = std::clamp(0.5f - d / edge, 0.0f, 1.0f);
            // Eases both ends of a wide fade so that a blur shows no visible border: 0.25 becomes
            // about 0.16, while 0.5 stays.
            if (softness > 1) coverage = coverage * coverage * (3 - 2 * coverage);
            if (coverage > 0) over(static_cast<std::size_t>(y * width_ + x), paint(p), coverage);
        }
}

void Canvas::shadow(const Shape& shape, P offset, float blur, float opacity) {
    // Looking up the shape at p - offset moves the shadow by +offset. The references are good
    // because fill() finishes before this returns.
    fill([&](P p) { return shape(p - offset); }, solid({0.1f, 0.08f, 0.15f, opacity}), blur);
}

void Canvas::place(const Canvas& other, int x0, int y0) {
    for (int y = 0; y < other.height_; ++y)
        for (int x = 0; x < other.width_; ++x) {
            // Parts that fall outside this canvas are cut off, so negative positions are allowed.
            if (x + x0 < 0 || y + y0 < 0 || x + x0 >= width_ || y + y0 >= height_) continue;
            const Premultiplied& s = other.pixels_[static_cast<std::size_t>(y * other.width_ + x)];
            Premultiplied& d = pixels_[static_cast<std::size_t>((y + y0) * width_ + x + x0)];
            d = {s.r + d.r * (1 - s.a), s.g + d.g * (1 - s.a), s.b + d.b * (1 - s.a), s.a + d.a * (1 - s.a)};
        }
}

std::vector<std::uint8_t> Canvas::rgba() const {
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (const Premultiplied& p : pixels_) {
        // An empty pixel divides by 1 instead of 0 and comes out as four zeros. Half-transparent
        // full red, stored as 0.5 and 0.5, gives bytes 255 and 128.
        const float a = p.a > 0 ? p.a : 1;
        out.insert(out.end(), {byte(p.r / a), byte(p.g / a), byte(p.b / a), byte(p.a)});
    }
    return out;
}

}  // namespace art
