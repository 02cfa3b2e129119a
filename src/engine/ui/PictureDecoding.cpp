/*
 * Decodes picture bytes held in memory into a sprite, checking the size in the header before
 * decoding the pixels.
 */
#include "engine/ui/PictureDecoding.h"

#include <limits>
#include <vector>

// The engine's stb_image (StbImage.cpp): one copy in the program.
#include <stb/stb_image.h>

namespace engine {

std::shared_ptr<Sprite> decodePicture(std::string_view bytes, Vec2 pivot) {
    // stb_image takes the length as an int, so a longer buffer would not survive the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) return nullptr;
    if (w <= 0 || h <= 0 || w > kMaxDecodedSide || h > kMaxDecodedSide) return nullptr;
    // The final 4 forces RGBA output whatever the file holds; channels still reports the file's
    // own count, so the copy below multiplies by 4 instead.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) return nullptr;
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return Sprite::fromPixels(w, h, std::move(rgba), pivot);
}

}  // namespace engine
