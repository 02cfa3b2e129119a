/*
 * Builds clips from a JSON asset or from ready frames, and both ways end in fromFrames(). A clip
 * therefore exists only with at least one frame, no null frame and a finite positive rate, which
 * lets length() divide and players index without checks of their own.
 */
#include "engine/video/VideoClip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/FieldSet.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct ClipEntry {
    std::vector<std::shared_ptr<const Sprite>> frames;
    float frameRate = 0;

    static void fields(FieldSet<ClipEntry>& f) {
        f.field("frames", &ClipEntry::frames).field("frameRate", &ClipEntry::frameRate);
    }
};

// The rate needs both tests: infinity is greater than 0 but not finite.
bool playable(const std::vector<std::shared_ptr<const Sprite>>& frames, float frameRate) {
    return !frames.empty() && std::isfinite(frameRate) && frameRate > 0 &&
           std::none_of(frames.begin(), frames.end(), [](const auto& frame) { return frame == nullptr; });
}

}  // namespace

std::shared_ptr<VideoClip> VideoClip::fromAsset(const AssetBytes& bytes, std::string_view path) {
    FieldContext ctx{std::string(path)};
    ClipEntry entry;
    // Checked here as well as in fromFrames(), so that the error is reported through the asset's
    // context.
    if (!decodeField(parseJson(bytes.data), entry, ctx) || !playable(entry.frames, entry.frameRate)) {
        ctx.error("a video clip needs \"frames\" (sprites that load) and a positive \"frameRate\"");
        return nullptr;
    }
    return fromFrames(std::move(entry.frames), entry.frameRate);
}

std::shared_ptr<VideoClip> VideoClip::fromFrames(std::vector<std::shared_ptr<const Sprite>> frames, float frameRate) {
    if (!playable(frames, frameRate)) {
        Log::error("VideoClip: " + std::to_string(frames.size()) + " frames at " + std::to_string(frameRate) +
                   " per second cannot play");
        return nullptr;
    }
    // The constructor is private, which std::make_shared could not call.
    std::shared_ptr<VideoClip> clip(new VideoClip());
    clip->frames_ = std::move(frames);
    clip->frameRate_ = frameRate;
    return clip;
}

}  // namespace engine
