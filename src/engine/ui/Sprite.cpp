/*
 * Builds sprites from three sources: encoded pictures, atlas entries and raw pixels. Each path
 * checks its input before creating the object, so a failure returns nothing and no half-filled
 * sprite escapes. Encoded pictures have just their size read here, while an atlas entry loads its
 * page through the asset store and refers to it instead of copying pixels.
 */
#include "engine/ui/Sprite.h"

#include <cstdint>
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

// Subtracting the size from the page avoids the int overflow that x + width could cause with large
// asset values. On a page 256 wide, x 200 with width 56 fits, and width 57 does not, since 200
// exceeds 199.
bool fitsIn(const PixelRect& r, const Sprite& page) {
    return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x <= page.width() - r.width &&
           r.y <= page.height() - r.height;
}

// A PNG's size is in its first chunk. Read there, loading a sprite runs none
// of the picture decoders (on the web, code first run is compiled then: most
// of what loading the first screen's pictures cost).
bool pngSize(std::string_view bytes, int& w, int& h) {
    // The explicit length keeps the zero bytes inside the literal; a constructor without it would
    // stop at the first one.
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // The length test covers the last byte read below, at index 25.
    if (bytes.size() < 26 || bytes.substr(0, kSignature.size()) != kSignature) return false;
    auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        // Without the cast, a signed char of 0x80 or more would extend its sign over the higher
        // bytes. The bytes 00 00 01 2C give 300.
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const std::uint32_t width = be32(16), height = be32(20);
    const auto depth = static_cast<unsigned char>(bytes[24]), colour = static_cast<unsigned char>(bytes[25]);
    constexpr std::uint32_t kMaxSide = 1u << 24;  // what the decoder accepts
    // Tested while still unsigned, so the later casts to int cannot change the values.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return false;
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) return false;
    if (colour != 0 && colour != 2 && colour != 3 && colour != 4 && colour != 6) return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::fromAsset(const AssetBytes& bytes, std::string_view path) {
    if (bytes.ext == "sprite") return fromAtlasEntry(bytes, path);
    int w = 0, h = 0, channels = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data.data());
    // stb_image takes the length as an int, so the size is checked before the cast. A false result
    // from pngSize is not yet a failure: JPEG data, and PNG headers it does not accept, go on to
    // stb_image's own header reader.
    if (bytes.data.size() > static_cast<std::size_t>(INT32_MAX) ||
        (!pngSize(bytes.data, w, h) && !stbi_info_from_memory(data, static_cast<int>(bytes.data.size()), &w, &h, &channels))) {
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
    // The count must be checked here because the four elements are indexed directly below.
    if (!decodeField(doc, entry, ctx) || entry.rect.size() != 4) {
        ctx.error("an atlas entry needs \"page\" and \"rect\": [x, y, width, height]");
        return nullptr;
    }
    auto page = AssetStore::current().load<Sprite>(entry.page);
    if (!page) return nullptr;
    const PixelRect region{entry.rect[0], entry.rect[1], entry.rect[2], entry.rect[3]};
    // A page that is itself a region is refused, so a region's coordinates refer directly to a
    // sprite with its own pixels and there is one level to follow.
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
    // Shared ownership keeps the page alive as long as this region; encoded_ and pixels_ stay
    // empty.
    s->page_ = std::move(page);
    s->region_ = region;
    return s;
}

std::shared_ptr<Sprite> Sprite::fromPixels(int width, int height, std::vector<std::uint8_t> rgba, Vec2 pivot,
                                           float pixelsPerUnit) {
    // The sides are tested first because a negative int would become a huge std::size_t in the
    // product. A 2x3 picture needs exactly 24 bytes.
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
