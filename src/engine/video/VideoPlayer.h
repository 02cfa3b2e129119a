#pragma once
#include <cstddef>
#include <memory>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

class VideoClip;

// Plays a clip on the Image of its object. The picture the image holds when
// play starts is the poster: it comes back when the player stops, when a
// clip that does not loop ends, and when the object is disabled. A picture
// put into the image while it plays (a download that lands late) becomes
// the poster. Playback follows real time, not the game's time scale: a clip
// on a paused game's screen still plays.
// Asset fields: clip, loop, playOnAwake.
class VideoPlayer final : public Component {
public:
    static void fields(FieldSet<VideoPlayer>& f);

    const std::shared_ptr<const VideoClip>& clip() const { return clip_; }
    // A different clip stops the player.
    void setClip(std::shared_ptr<const VideoClip> clip);
    bool loop = true;
    bool playOnAwake = false;

    // From the first frame (a playing clip restarts). False, with a warning,
    // when there is nothing to play on: no clip, no image, or the object is
    // not active.
    bool play();
    void stop();
    bool isPlaying() const { return playing_; }
    // The frame on the image while playing.
    std::size_t frame() const { return frame_; }

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    void show(std::size_t frame);
    bool isFrame(const std::shared_ptr<const Sprite>& picture) const;

    std::shared_ptr<const VideoClip> clip_;
    bool playing_ = false;
    double elapsed_ = 0;
    std::size_t frame_ = 0;
    std::shared_ptr<const Sprite> poster_;
};

}  // namespace engine
