/*
 * Stands between the sources and the backend, which knows only voices and their states. voices_
 * adds what the limit and the listener's pause need: the priority and order of the last start, and
 * whether the pause holds the voice. A held voice is paused in the backend but still counts as
 * playing here. Once per frame, onPhase() finishes due clip loads and then advances the backend.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRequest.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem() : EngineService(FramePhase::Audio), backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::useBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return false;
    if (!voices_.empty()) {
        Log::error("AudioSystem: the audio backend cannot change while " + std::to_string(voices_.size()) +
                   " audio sources exist");
        return false;
    }
    backend_ = std::move(backend);
    // The volume may have been set while another backend was in place, so the new one is told at
    // once.
    backend_->setListenerGain(listenerVolume_);
    return true;
}

VoiceId AudioSystem::createVoice() {
    const VoiceId id = backend_->createVoice();
    if (id) voices_[id] = {};
    return id;
}

void AudioSystem::destroyVoice(VoiceId voice) {
    backend_->destroyVoice(voice);
    voices_.erase(voice);
}

void AudioSystem::play(VoiceId voice, int priority) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.held = false;
    if (!makeRoom(voice, priority)) return;
    backend_->play(voice);
    // The backend may decline to start, for instance when the voice has no clip; then neither a
    // start nor a hold is recorded.
    if (backend_->state(voice) != VoiceState::Playing) return;
    it->second.priority = priority;
    it->second.startOrder = ++startCount_;
    // During the listener's pause the voice is started and paused at once, so it waits at its
    // beginning for setPaused(false).
    if (paused_) {
        backend_->pause(voice);
        it->second.held = true;
    }
}

// The voice itself is not counted, so restarting one of 32 playing voices finds 31 others and
// stops none. With the limit reached and the worst voice at priority 128, a request at 128 stops
// that voice, while one at 200 is refused.
bool AudioSystem::makeRoom(VoiceId voice, int priority) {
    int playing = 0;
    VoiceId victim = 0;
    const Voice* worst = nullptr;
    for (auto& [id, v] : voices_) {
        if (id == voice || !isPlaying(id)) continue;
        ++playing;
        if (!worst || v.priority > worst->priority ||
            (v.priority == worst->priority && v.startOrder < worst->startOrder)) {
            victim = id;
            worst = &v;
        }
    }
    if (playing < maxPlaying_) return true;
    // No worst voice here means that the limit is 0 or less, so nothing may play.
    if (!worst || worst->priority < priority) return false;
    stop(victim);
    return true;
}

void AudioSystem::pause(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (it->second.held) it->second.held = false;  // stays paused when the listener resumes
    else backend_->pause(voice);
}

void AudioSystem::resume(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || backend_->state(voice) != VoiceState::Paused) return;
    // The source's own pause ends, but the listener's still applies: the voice is only marked
    // held, and setPaused(false) resumes it.
    if (paused_) it->second.held = true;
    else backend_->resume(voice);
}

void AudioSystem::stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.held = false;
    backend_->stop(voice);
}

bool AudioSystem::isPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    return it->second.held || backend_->state(voice) == VoiceState::Playing;
}

void AudioSystem::setListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setListenerGain(listenerVolume_);
}

void AudioSystem::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (auto& [id, v] : voices_) {
        // A voice its source had already paused is not Playing, so it is not marked held and stays
        // paused when the listener resumes.
        if (paused && backend_->state(id) == VoiceState::Playing) {
            backend_->pause(id);
            v.held = true;
        } else if (!paused && v.held) {
            backend_->resume(id);
            v.held = false;
        }
    }
}

std::shared_ptr<AudioClipRequest> AudioSystem::loadClipAsync(std::string_view path) {
    auto request = std::make_shared<AudioClipRequest>(std::string(path), Engine::current().time().frameCount);
    loads_.push_back(request);
    return request;
}

void AudioSystem::completeLoads() {
    const std::int64_t frame = Engine::current().time().frameCount;
    std::vector<std::shared_ptr<AudioClipRequest>> due;
    std::erase_if(loads_, [&](const std::weak_ptr<AudioClipRequest>& weak) {
        auto r = weak.lock();
        // A request with frame_ 10 waits while frameCount is 10 and is due from 11 on, once its
        // path is no longer on its way.
        if (r && (r->frame_ >= frame || Resources::isOnItsWay(r->path_))) return false;
        if (r) due.push_back(std::move(r));  // nobody waits for a dropped request: skip it
        return true;
    });
    // Loading starts only after erase_if is done, so a request added during a load cannot disturb
    // the walk over loads_. done_ is set whatever load returned.
    for (auto& r : due) {
        r->clip_ = Resources::load<AudioClip>(r->path_);
        r->done_ = true;
    }
}

void AudioSystem::onPhase() {
    completeLoads();
    backend_->update(Engine::current().time().unscaledDeltaTime);
}

}  // namespace engine
