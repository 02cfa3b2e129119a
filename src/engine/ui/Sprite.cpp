#include "engine/ui/Sprite.h"

#include "engine/core/Log.h"

// Only the header-reading part is used; static keeps these symbols private to
// this file, so another module may compile its own copy of stb_image.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace engine {

std::shared_ptr<Sprite> Sprite::fromAsset(const AssetBytes& bytes, std::string_view path) {
    int w = 0, h = 0, channels = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data.data());
    if (bytes.data.size() > static_cast<std::size_t>(INT32_MAX) ||
        !stbi_info_from_memory(data, static_cast<int>(bytes.data.size()), &w, &h, &channels)) {
        Log::error("Sprite: \"" + std::string(path) + "\" is not a PNG or JPEG picture");
        return nullptr;
    }
    std::shared_ptr<Sprite> s(new Sprite());
    s->name_ = std::string(path);
    s->width_ = w;
    s->height_ = h;
    s->encoded_ = std::string(bytes.data);
    return s;
}

std::shared_ptr<Sprite> Sprite::fromPixels(int width, int height, std::vector<std::uint8_t> rgba, Vec2 pivot,
                                           float pixelsPerUnit) {
    if (width < 1 || height < 1 || pixelsPerUnit <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::error("Sprite: " + std::to_string(rgba.size()) + " bytes are not " + std::to_string(width) + "x" +
                   std::to_string(height) + " RGBA pixels");
        return nullptr;
    }
    std::shared_ptr<Sprite> s(new Sprite());
    s->name_ = "runtime " + std::to_string(width) + "x" + std::to_string(height);
    s->width_ = width;
    s->height_ = height;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    s->pixels_ = std::move(rgba);
    return s;
}

}  // namespace engine
