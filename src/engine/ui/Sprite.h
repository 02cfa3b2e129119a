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

// A picture for images: an encoded PNG/JPEG from the assets (its pixel size
// read, its bytes kept for the renderer) or RGBA pixels made at run time
// (pictures from the host). Pivot and pixels per unit follow the picture.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    // Resources::load<Sprite>("UI/Sprites/panel"); an undecodable picture logs
    // an error and gives nothing.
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
    // Exactly one of the two is filled.
    const std::string& encoded() const { return encoded_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    Sprite() = default;
    std::string name_;
    int width_ = 0, height_ = 0;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    Border border_;
    std::string encoded_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
