#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioClipRequest;

// The engine's audio: owns the mixing backend, the listener's volume and
// pause, the limit on voices playing at once, and asynchronous clip loads.
// AudioSource components drive it; game code uses AudioSource and
// AudioListener. The backend is the null one until a front end with
// speakers chooses another:
//   audio.useBackend(OpenAlBackend::openDefault());  // stays null without a device
class AudioSystem final : public EngineService {
public:
    static constexpr int kDefaultMaxPlaying = 32;

    AudioSystem();
    ~AudioSystem() override;

    // Chosen before any sound exists (the front end, at start); refused with
    // an error once voices exist.
    bool useBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    VoiceId createVoice();
    void destroyVoice(VoiceId voice);
    // When maxPlaying voices already play, the least important of them
    // (the oldest among equals) gives way, unless it matters more than this.
    // Priority 0 is the most important, 256 the least.
    void play(VoiceId voice, int priority);
    void pause(VoiceId voice);
    void resume(VoiceId voice);
    void stop(VoiceId voice);
    // True also for a voice held by the listener's pause: it plays on after.
    bool isPlaying(VoiceId voice) const;
    void setMaxPlaying(int count) { maxPlaying_ = count; }

    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume);
    bool paused() const { return paused_; }
    // Holds every playing voice where it is; voices started meanwhile wait too.
    void setPaused(bool paused);

    std::shared_ptr<AudioClipRequest> loadClipAsync(std::string_view path);

    // The frame's first phase: loads complete and audio time advances before
    // a click or an update asks whether a sound still plays.
    void onPhase() override;

private:
    struct Voice {
        int priority = 0;  // of the last play
        std::uint64_t startOrder = 0;
        bool held = false;  // paused by the listener, not by its source
    };
    bool makeRoom(VoiceId voice, int priority);
    void completeLoads();

    std::unique_ptr<AudioBackend> backend_;
    std::map<VoiceId, Voice> voices_;
    std::uint64_t startCount_ = 0;
    int maxPlaying_ = kDefaultMaxPlaying;
    float listenerVolume_ = 1;
    bool paused_ = false;
    std::vector<std::weak_ptr<AudioClipRequest>> loads_;
};

}  // namespace engine
