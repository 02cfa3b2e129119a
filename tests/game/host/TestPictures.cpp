#include "TestPictures.h"

#include <mbedtls/base64.h>

#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace host_test {

std::string pngBytes(int width, int height, std::uint32_t rgba) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c) pixels[i + c] = static_cast<unsigned char>(rgba >> (24 - 8 * c));
    std::string out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        },
        &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

std::string base64(std::string_view bytes) {
    std::size_t needed = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    mbedtls_base64_encode(nullptr, 0, &needed, in, bytes.size());
    std::string out(needed, '\0');
    mbedtls_base64_encode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &needed, in, bytes.size());
    out.resize(needed);
    return out;
}

}  // namespace host_test
