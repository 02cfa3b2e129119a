#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Sdf.h"

namespace art {

// Straight (not premultiplied) colour, 0..1.
struct Colour {
    float r = 0, g = 0, b = 0, a = 1;
};
Colour hex(std::uint32_t rgb, float alpha = 1);
Colour mix(Colour a, Colour b, float t);

using Shape = std::function<float(P)>;   // signed distance, pixels
using Paint = std::function<Colour(P)>;  // colour at a point

Paint solid(Colour c);
// From top at y0 to bottom at y1 (image rows run downwards).
Paint vertical(Colour top, Colour bottom, float y0, float y1);
Paint radial(Colour inner, Colour outer, P centre, float radius);

// A picture built by painting shapes over each other, antialiased by their
// distance functions. Pixels are sampled at their centres; y runs down.
class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Paints inside the shape; softness widens the edge (blurred shadows).
    void fill(const Shape& shape, const Paint& paint, float softness = 0);
    // A soft drop shadow of the shape.
    void shadow(const Shape& shape, P offset, float blur, float opacity);
    // Copies another canvas over this one at (x, y).
    void place(const Canvas& other, int x, int y);

    // RGBA bytes, straight alpha, rows from the top.
    std::vector<std::uint8_t> rgba() const;

private:
    struct Premultiplied {
        float r = 0, g = 0, b = 0, a = 0;
    };
    void over(std::size_t i, Colour c, float coverage);

    int width_, height_;
    std::vector<Premultiplied> pixels_;
};

}  // namespace art
