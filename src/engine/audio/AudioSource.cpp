/*
 * Keeps a source's settings in its own fields and mirrors them into a backend voice once there is
 * one. The first play() creates that voice and copies the settings over; from then on a setter
 * pushes its own change. Settings go straight to the backend, while play, pause, resume and stop
 * pass through AudioSystem, which accounts for the listener's pause and the limit on playing
 * voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
AudioSystem& audio() { return Engine::current().service<AudioSystem>(); }

// std::clamp lets NaN through, since every comparison with it is false, so non-finite values are
// replaced first. An infinite volume therefore becomes 0, not 1.
float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
}  // namespace

ENGINE_REGISTER_COMPONENT(AudioSource);

void AudioSource::fields(FieldSet<AudioSource>& f) {
    f.property("clip", &AudioSource::setClip)
        .property("volume", &AudioSource::setVolume)
        .property("pitch", &AudioSource::setPitch)
        .property("loop", &AudioSource::setLoop)
        .property("mute", &AudioSource::setMute)
        .property("priority", &AudioSource::setPriority)
        .field("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    if (voice_) {
        // Stopping through AudioSystem also clears the voice's held flag; with the backend call
        // alone, a voice held by the listener's pause would still count as playing.
        audio().stop(voice_);
        audio().backend().setClip(voice_, clip_);
    }
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(finiteOr(volume, 0), 0.0f, 1.0f);
    if (voice_) audio().backend().setGain(voice_, gain());
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::clamp(finiteOr(pitch, 1), kMinPitch, kMaxPitch);
    if (voice_) audio().backend().setPitch(voice_, pitch_);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (voice_) audio().backend().setLooping(voice_, loop_);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    if (voice_) audio().backend().setGain(voice_, gain());
}

// A voice already playing keeps the priority it started with; the new one counts from the next
// play().
void AudioSource::setPriority(int priority) { priority_ = std::clamp(priority, 0, 256); }

void AudioSource::play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource on " + gameObject().name() + ": cannot play while disabled");
        return;
    }
    AudioSystem& system = audio();
    if (!voice_) {
        voice_ = system.createVoice();
        AudioBackend& backend = system.backend();
        backend.setClip(voice_, clip_);
        backend.setGain(voice_, gain());
        backend.setPitch(voice_, pitch_);
        backend.setLooping(voice_, loop_);
    }
    system.play(voice_, priority_);
}

void AudioSource::pause() {
    if (voice_) audio().pause(voice_);
}

void AudioSource::unPause() {
    if (voice_) audio().resume(voice_);
}

void AudioSource::stop() {
    if (voice_) audio().stop(voice_);
}

bool AudioSource::isPlaying() const { return voice_ && audio().isPlaying(voice_); }

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
    if (voice_) audio().destroyVoice(voice_);
    voice_ = 0;
}

}  // namespace engine
