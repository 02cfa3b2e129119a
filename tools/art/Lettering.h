#pragma once
#include <memory>
#include <string>

#include "ArtCanvas.h"

namespace art {

// Words as distance shapes, so painted text gets the same antialiased edges
// and outlines as every other shape. Glyphs come from a TrueType font as
// signed distance bitmaps (stb_truetype).
class Lettering {
public:
    // The face the game's texts use (Latin and Chinese); throws when it
    // cannot be read.
    static const Lettering& uiFace();

    // The text's shape with the box of its ink centred on centre; capHeight
    // is the height of a digit in pixels, boldness thickens the strokes.
    Shape text(const std::string& utf8, P centre, float capHeight, float boldness = 0) const;

    ~Lettering();

private:
    struct Font;
    explicit Lettering(std::unique_ptr<Font> font);
    std::unique_ptr<Font> font_;
};

}  // namespace art
