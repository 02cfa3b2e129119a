/*
 * Swaps the sprite of the object's Image as time passes and puts the poster back at the end.
 * play() and update() choose a frame and show() writes it, while stop() is the one way out of
 * playing. While playing_ is true clip_ is set, so update() and show() use it unchecked.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoClip.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VideoPlayer);

void VideoPlayer::fields(FieldSet<VideoPlayer>& f) {
    f.property("clip", &VideoPlayer::setClip).field("loop", &VideoPlayer::loop).field("playOnAwake", &VideoPlayer::playOnAwake);
}

void VideoPlayer::setClip(std::shared_ptr<const VideoClip> clip) {
    if (clip == clip_) return;
    // Stopping comes before the swap, as the new clip may be null and update() reads clip_ while
    // playing.
    stop();
    clip_ = std::move(clip);
}

bool VideoPlayer::play() {
    const char* missing = !clip_                   ? "no clip"
                          : !getComponent<Image>() ? "no image"
                          : !isActiveAndEnabled()  ? "the object is not active"
                                                   : nullptr;
    if (missing) {
        Log::warning(gameObject().path() + " (VideoPlayer): nothing plays, " + missing);
        return false;
    }
    // On a restart the image usually holds a frame of the clip, which must not replace the poster.
    if (!playing_) poster_ = getComponent<Image>()->sprite;
    playing_ = true;
    elapsed_ = 0;
    show(0);
    return true;
}

void VideoPlayer::stop() {
    if (!playing_) return;
    playing_ = false;
    if (auto* image = getComponent<Image>()) image->sprite = std::move(poster_);
    poster_ = nullptr;
}

void VideoPlayer::onEnable() {
    if (playOnAwake) play();
}

void VideoPlayer::onDisable() { stop(); }

void VideoPlayer::update() {
    if (!playing_) return;
    elapsed_ += Time::unscaledDeltaTime();
    // Derived from total time, so a slow update skips frames: 0.3 s at 8 per second is 2.4, frame
    // 2.
    const double frames = std::floor(elapsed_ * clip_->frameRate());
    const auto count = static_cast<double>(clip_->frameCount());
    // Four frames at 8 per second end at 0.5 s, when this reaches 4.
    if (frames >= count && !loop) return stop();
    // Looping wraps round: frame 6 of a four-frame clip shows frame 2.
    show(static_cast<std::size_t>(std::fmod(frames, count)));
}

void VideoPlayer::show(std::size_t frame) {
    auto* image = getComponent<Image>();
    if (!image) return stop();
    // The number alone is not enough, since another picture may have been put into the image
    // during the same frame.
    if (frame == frame_ && image->sprite == clip_->frames()[frame]) return;  // still showing
    // Someone else's picture (or none) since the last frame: the poster to
    // come back to.
    if (!isFrame(image->sprite)) poster_ = image->sprite;
    frame_ = frame;
    image->sprite = clip_->frames()[frame];
}

bool VideoPlayer::isFrame(const std::shared_ptr<const Sprite>& picture) const {
    const auto& frames = clip_->frames();
    return picture && std::find(frames.begin(), frames.end(), picture) != frames.end();
}

}  // namespace engine
