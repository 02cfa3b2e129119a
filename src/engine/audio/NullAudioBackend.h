#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceTable.h"

namespace engine {

// The headless mixer: no sound, but honest time. A playing voice moves
// through its clip at its pitch in real time and stops at the end (or wraps
// when looping), so game code that waits for a sound to end behaves as it
// would with speakers.
class NullAudioBackend : public AudioBackend {
public:
    VoiceId createVoice() override;
    void destroyVoice(VoiceId voice) override;
    void setClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) override;
    void setGain(VoiceId, float) override {}
    void setPitch(VoiceId voice, float pitch) override;
    void setLooping(VoiceId voice, bool looping) override;
    void play(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void stop(VoiceId voice) override;
    VoiceState state(VoiceId voice) const override;
    void setListenerGain(float) override {}
    void update(double realSeconds) override;

    // Seconds into the clip, for tests.
    double position(VoiceId voice) const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float pitch = 1;
        bool looping = false;
        VoiceState state = VoiceState::Stopped;
        double position = 0;
    };
    VoiceTable<Voice> voices_;
};

}  // namespace engine
