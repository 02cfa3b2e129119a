#pragma once
#include <memory>

#include "engine/assets/FieldSet.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays one clip at a time. Every source is 2-D: the game's sound is menu
// and panel audio, so there is no positional panning. A source that is
// disabled or destroyed stops; with playOnAwake it starts whenever enabled.
// Asset fields: clip, volume, pitch, loop, mute, playOnAwake, priority.
class AudioSource : public Component {
public:
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 3.0f;
    static constexpr int kDefaultPriority = 128;
    static void fields(FieldSet<AudioSource>& f);

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A different clip stops the source.
    void setClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void setPitch(float pitch);  // clamped to [kMinPitch, kMaxPitch]
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    int priority() const { return priority_; }
    void setPriority(int priority);  // 0 (most important) to 256
    bool playOnAwake = false;

    // From the start of the clip (a playing source restarts).
    void play();
    void pause();
    // Resumes a paused source; a stopped one stays stopped.
    void unPause();
    void stop();
    bool isPlaying() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    float gain() const { return mute_ ? 0.0f : volume_; }

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    int priority_ = kDefaultPriority;
    VoiceId voice_ = 0;  // made on first play
};

}  // namespace engine
