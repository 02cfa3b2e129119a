/*
 * Writes Pixels to a PNG file through stb_image_write, whose functions stay local to this
 * translation unit.
 */
#include "engine/platform/desktop/Screenshot.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

bool writePng(const Pixels& pixels, const std::filesystem::path& file) {
    std::error_code ec;
    // An error here is not reported by itself: without the folder the write below fails, and that
    // is logged.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!stbi_write_png(file.string().c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(), pixels.width * 4)) {
        Log::error("Screenshot: cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
