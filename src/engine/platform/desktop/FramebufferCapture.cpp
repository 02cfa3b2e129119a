/*
 * Reads the current GL framebuffer into Pixels and writes Pixels as a PNG file. Both sides use
 * tightly packed RGBA rows, top row first, so the result of the one can go straight into the
 * other.
 */
#include "engine/platform/desktop/FramebufferCapture.h"

#include <GLES2/gl2.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Needs a current GL context and reads from the lower left corner.
Pixels readFramebuffer(int width, int height) {
    Pixels p{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
    // GL's first row is the bottom one.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Rows are swapped in place from both ends inwards: with height 5, rows 0 and 4, then 1 and 3,
    // while row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(p.rgba.begin() + top * stride, p.rgba.begin() + (top + 1) * stride,
                         p.rgba.begin() + bottom * stride);
    return p;
}

bool writePng(const Pixels& pixels, const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!stbi_write_png(file.string().c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(), pixels.width * 4)) {
        Log::error("Screenshot: cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
