#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceTable.h"

namespace engine {

// Mixing through OpenAL (OpenAL Soft natively, the browser's Web Audio
// under Emscripten). OpenAL mixes on its own; the main thread only hands
// over clips and settings. A voice takes an AL source only while it plays
// or is paused, and a clip becomes one AL buffer for as long as the clip
// lives.
class OpenAlBackend final : public AudioBackend {
public:
    // The default output device; nothing (and a warning) if there is none.
    static std::unique_ptr<OpenAlBackend> openDefault();
    // The default output device, opened when the first sound plays: in a
    // browser its audio context takes tens of milliseconds to create (and
    // stays silent until the player's first gesture anyway), so the start
    // does not wait for it. Without a device every sound stays silent.
    static std::unique_ptr<OpenAlBackend> openOnFirstSound();
    // A device that mixes into memory instead of speakers (ALC_SOFT_loopback),
    // 16-bit stereo at sampleRate; nothing if the extension is missing.
    static std::unique_ptr<OpenAlBackend> openLoopback(int sampleRate);
    ~OpenAlBackend() override;

    // Loopback devices: mixes the next stereo frames into out (interleaved).
    bool render(std::span<std::int16_t> out);

    VoiceId createVoice() override;
    void destroyVoice(VoiceId voice) override;
    void setClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) override;
    void setGain(VoiceId voice, float gain) override;
    void setPitch(VoiceId voice, float pitch) override;
    void setLooping(VoiceId voice, bool looping) override;
    void play(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void stop(VoiceId voice) override;
    VoiceState state(VoiceId voice) const override;
    void setListenerGain(float gain) override;
    void update(double realSeconds) override;

private:
    using RenderFn = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float gain = 1;
        float pitch = 1;
        bool looping = false;
        ALuint source = 0;  // 0 while stopped
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;  // 0: the clip has no samples
    };

    OpenAlBackend(ALCdevice* device, ALCcontext* context, RenderFn render);
    static std::unique_ptr<OpenAlBackend> withContext(ALCdevice* device, const ALCint* attributes, RenderFn render);
    // The mixing context on device; null (and the device closed) when it fails.
    static ALCcontext* createContext(ALCdevice* device, const ALCint* attributes);
    bool opened();
    ALuint bufferFor(const std::shared_ptr<const AudioClip>& clip);
    ALuint acquireSource();
    void release(Voice& voice);
    ALenum sourceState(const Voice& voice) const;

    ALCdevice* device_;
    ALCcontext* context_;  // both null until opened (openOnFirstSound)
    bool deferred_ = false, openFailed_ = false;
    float listenerGain_ = 1;
    RenderFn render_;  // null unless loopback
    VoiceTable<Voice> voices_;
    std::vector<ALuint> freeSources_;
    std::map<const AudioClip*, Buffer> buffers_;
};

}  // namespace engine
