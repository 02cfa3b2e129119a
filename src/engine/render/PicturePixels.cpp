/*
 * Turns a picture into premultiplied RGBA, taking its ready pixels when it has some and decoding
 * its encoded bytes otherwise. Both ways end in the same premultiply step, which works on a copy
 * and leaves the picture as it was.
 */
#include "engine/render/PicturePixels.h"

#include <stb/stb_image.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

void premultiplyAlpha(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
        for (std::size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

}  // namespace

std::optional<PicturePixels> decodePicture(const Sprite& picture) {
    PicturePixels out{picture.width(), picture.height(), picture.pixels()};
    if (out.rgba.empty()) {
        const std::string& bytes = picture.encoded();
        int w = 0, h = 0, channels = 0;
        // stb takes the length as an int, so larger data counts as undecodable.
        std::unique_ptr<stbi_uc, void (*)(void*)> data(
            bytes.size() > static_cast<std::size_t>(INT32_MAX)
                ? nullptr
                : stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &w, &h, &channels, 4),
            stbi_image_free);
        if (!data) {
            Log::error("Renderer: the picture \"" + picture.name() + "\" cannot be decoded");
            return std::nullopt;
        }
        out = {w, h, std::vector<std::uint8_t>(data.get(), data.get() + static_cast<std::size_t>(w) * h * 4)};
    }
    premultiplyAlpha(out.rgba);
    return out;
}

}  // namespace engine
