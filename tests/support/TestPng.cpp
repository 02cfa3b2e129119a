/*
 * Encodes RGBA pixels to PNG or JPEG bytes in memory with stb_image_write, which hands its output
 * to a callback that gathers it in a string.
 */
#include "TestPng.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace testing_support {

namespace {

// The library may deliver one picture in several pieces, so each is appended in turn; context is
// the encoder's own string.
void appendTo(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::string encodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::string out;
    // Rows are packed without padding, width * 4 bytes apart, so rgba must hold width * height * 4
    // bytes: 16 for a 2 x 2 picture.
    stbi_write_png_to_func(&appendTo, &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

std::string encodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::string out;
    // JPEG loses detail even at quality 90, so decoded pixels may differ slightly from the input.
    stbi_write_jpg_to_func(&appendTo, &out, width, height, 4, rgba.data(), 90);
    return out;
}

}  // namespace testing_support
