#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Sprite;

// RGBA pixels with their colour multiplied by alpha (the form the renderer
// blends in, so filtering never darkens transparent edges), rows from the top.
struct PicturePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// The pixels of a picture that holds its own (an encoded asset or pixels
// made at run time); nothing, with an error, when it cannot be decoded.
std::optional<PicturePixels> decodePicture(const Sprite& picture);

}  // namespace engine
