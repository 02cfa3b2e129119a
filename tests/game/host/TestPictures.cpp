/*
 * Makes picture data for tests: pngBytes fills a four-byte-per-pixel buffer with one colour and
 * has it encoded, and base64 turns bytes into text.
 */
#include "TestPictures.h"

#include <mbedtls/base64.h>

#include <vector>

#include "TestPng.h"

namespace host_test {

std::string pngBytes(int width, int height, std::uint32_t rgba) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Red sits in the top byte: shifts of 24, 16, 8 and 0 turn 0x336699ff into 33, 66, 99, ff.
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c) pixels[i + c] = static_cast<std::uint8_t>(rgba >> (24 - 8 * c));
    return testing_support::encodePng(width, height, pixels);
}

std::string base64(std::string_view bytes) {
    std::size_t needed = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    // Without a buffer this call only reports the size needed, including a terminating zero.
    mbedtls_base64_encode(nullptr, 0, &needed, in, bytes.size());
    std::string out(needed, '\0');
    mbedtls_base64_encode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &needed, in, bytes.size());
    // The second call set needed to the length without that zero, so it is cut off here.
    out.resize(needed);
    return out;
}

}  // namespace host_test
