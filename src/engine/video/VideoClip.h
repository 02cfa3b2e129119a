#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A short silent clip: pictures shown one after another at a frame rate.
// Resources::load<VideoClip>("Video/TruckAd") from a JSON asset
// {"frames": ["UI/Sprites/truckad_0", ...], "frameRate": 8}; the frames are
// sprites like any other (atlas regions, so a clip draws in the same batch
// as its panel). A clip without frames, with a frame that does not load or
// with a frame rate that is not positive logs an error and gives nothing.
class VideoClip {
public:
    static std::shared_ptr<VideoClip> fromAsset(const AssetBytes& bytes, std::string_view path);
    static std::shared_ptr<VideoClip> fromFrames(std::vector<std::shared_ptr<const Sprite>> frames, float frameRate);

    const std::vector<std::shared_ptr<const Sprite>>& frames() const { return frames_; }
    std::size_t frameCount() const { return frames_.size(); }
    float frameRate() const { return frameRate_; }
    // Seconds from the first frame to the end of the last.
    double length() const { return static_cast<double>(frames_.size()) / frameRate_; }

private:
    VideoClip() = default;
    std::vector<std::shared_ptr<const Sprite>> frames_;
    float frameRate_ = 0;
};

}  // namespace engine
