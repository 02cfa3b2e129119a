#include "engine/ui/Sprite.h"

#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include "engine/assets/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct AtlasEntry {
    std::string page;
    std::vector<int> rect;
    Border border;
    Vec2 pivot{0.5f, 0.5f};

    static void fields(FieldSet<AtlasEntry>& f) {
        f.field("page", &AtlasEntry::page)
            .field("rect", &AtlasEntry::rect)
            .field("border", &AtlasEntry::border)
            .field("pivot", &AtlasEntry::pivot);
    }
};

bool fitsIn(const PixelRect& r, const Sprite& page) {
    return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x <= page.width() - r.width &&
           r.y <= page.height() - r.height;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::fromAsset(const AssetBytes& bytes, std::string_view path) {
    if (bytes.ext == "sprite") return fromAtlasEntry(bytes, path);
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
    s->region_ = {0, 0, w, h};
    s->encoded_ = std::string(bytes.data);
    return s;
}

std::shared_ptr<Sprite> Sprite::fromAtlasEntry(const AssetBytes& bytes, std::string_view path) {
    FieldContext ctx{std::string(path)};
    const Json doc = parseJson(bytes.data);
    AtlasEntry entry;
    if (!decodeField(doc, entry, ctx) || entry.rect.size() != 4) {
        ctx.error("an atlas entry needs \"page\" and \"rect\": [x, y, width, height]");
        return nullptr;
    }
    auto page = AssetStore::current().load<Sprite>(entry.page);
    if (!page) return nullptr;
    const PixelRect region{entry.rect[0], entry.rect[1], entry.rect[2], entry.rect[3]};
    if (page->page() || !fitsIn(region, *page)) {
        ctx.error("the rectangle does not lie in the picture \"" + entry.page + "\"");
        return nullptr;
    }
    std::shared_ptr<Sprite> s(new Sprite());
    s->name_ = std::string(path);
    s->width_ = region.width;
    s->height_ = region.height;
    s->pivot_ = entry.pivot;
    s->border_ = entry.border;
    s->page_ = std::move(page);
    s->region_ = region;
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
    s->region_ = {0, 0, width, height};
    s->pixels_ = std::move(rgba);
    return s;
}

}  // namespace engine
