#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

using VoiceId = std::uint32_t;  // 0 is no voice
enum class VoiceState { Stopped, Playing, Paused };

// What the audio system asks of a mixer: voices that play one clip each,
// and the listener's gain. Backends: NullAudioBackend (headless, keeps time
// only) and OpenAlBackend (native and web). Calls with an unknown voice do
// nothing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual VoiceId createVoice() = 0;
    virtual void destroyVoice(VoiceId voice) = 0;
    // A new clip stops the voice.
    virtual void setClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) = 0;
    virtual void setGain(VoiceId voice, float gain) = 0;
    virtual void setPitch(VoiceId voice, float pitch) = 0;
    virtual void setLooping(VoiceId voice, bool looping) = 0;

    // From the start of the clip; nothing without a clip.
    virtual void play(VoiceId voice) = 0;
    // Only a playing voice pauses and only a paused one resumes.
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual VoiceState state(VoiceId voice) const = 0;

    virtual void setListenerGain(float gain) = 0;
    // Once a frame, with the real seconds since the last one. Backends that
    // mix on their own only tidy up here; nothing may block.
    virtual void update(double realSeconds) = 0;
};

}  // namespace engine
