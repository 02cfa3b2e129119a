#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Math.h"
#include "engine/ui/Border.h"

namespace engine {

// Where a picture lies in the texture that holds it: pixels from the
// texture's top-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// A picture for images: an encoded PNG/JPEG from the assets (its pixel size
// read, its bytes kept for the renderer), a region of an atlas page (a
// ".sprite" asset written by tools/atlas), or RGBA pixels made at run time
// (pictures from the host). Pivot and pixels per unit follow the picture.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    // Resources::load<Sprite>("UI/Sprites/panel"); an undecodable picture or
    // atlas entry logs an error and gives nothing. An atlas entry is
    // {"page": "<picture path>", "rect": [x, y, w, h], "border": [l, b, r, t]},
    // the rectangle in page pixels from the top-left corner.
    static std::shared_ptr<Sprite> fromAsset(const AssetBytes& bytes, std::string_view path);
    // width × height × 4 bytes, rows from the top; a size that does not fit the
    // pixels gives nothing.
    static std::shared_ptr<Sprite> fromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                              Vec2 pivot = {0.5f, 0.5f},
                                              float pixelsPerUnit = kDefaultPixelsPerUnit);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Border border() const { return border_; }
    void setBorder(Border b) { border_ = b; }
    const std::string& name() const { return name_; }
    // Exactly one of the two is filled, except on an atlas region, whose page
    // holds the pixels.
    const std::string& encoded() const { return encoded_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // The atlas page this picture is cut from; nothing when it holds its own
    // pixels.
    const std::shared_ptr<const Sprite>& page() const { return page_; }
    // The picture's pixels within the page, or all of its own.
    PixelRect textureRect() const { return region_; }

private:
    Sprite() = default;
    static std::shared_ptr<Sprite> fromAtlasEntry(const AssetBytes& bytes, std::string_view path);
    std::string name_;
    int width_ = 0, height_ = 0;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    Border border_;
    std::string encoded_;
    std::vector<std::uint8_t> pixels_;
    std::shared_ptr<const Sprite> page_;
    PixelRect region_;
};

}  // namespace engine
