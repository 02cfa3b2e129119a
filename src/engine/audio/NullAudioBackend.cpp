/*
 * Plays clips as clocks: each voice has a state and a position in seconds, which update() moves on
 * while the voice is Playing. Calls with an unknown id do nothing, and such a voice reads as
 * Stopped at position 0.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
// Frame deltas are sums of 1/60 s; a clip ends when they reach its length.
constexpr double kEndTolerance = 1e-6;
}  // namespace

VoiceId NullAudioBackend::createVoice() { return voices_.add({}); }

void NullAudioBackend::destroyVoice(VoiceId voice) { voices_.erase(voice); }

void NullAudioBackend::setClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
    // Pitch and looping survive a change of clip; state and position return to their defaults,
    // Stopped and 0.
    if (Voice* v = voices_.find(voice)) *v = {std::move(clip), v->pitch, v->looping};
}

void NullAudioBackend::setPitch(VoiceId voice, float pitch) {
    if (Voice* v = voices_.find(voice)) v->pitch = pitch;
}

void NullAudioBackend::setLooping(VoiceId voice, bool looping) {
    if (Voice* v = voices_.find(voice)) v->looping = looping;
}

void NullAudioBackend::play(VoiceId voice) {
    Voice* v = voices_.find(voice);
    if (!v || !v->clip) return;
    v->state = VoiceState::Playing;
    v->position = 0;
}

void NullAudioBackend::pause(VoiceId voice) {
    if (Voice* v = voices_.find(voice); v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void NullAudioBackend::resume(VoiceId voice) {
    if (Voice* v = voices_.find(voice); v && v->state == VoiceState::Paused) v->state = VoiceState::Playing;
}

void NullAudioBackend::stop(VoiceId voice) {
    if (Voice* v = voices_.find(voice)) {
        v->state = VoiceState::Stopped;
        v->position = 0;
    }
}

VoiceState NullAudioBackend::state(VoiceId voice) const {
    const Voice* v = voices_.find(voice);
    return v ? v->state : VoiceState::Stopped;
}

double NullAudioBackend::position(VoiceId voice) const {
    const Voice* v = voices_.find(voice);
    return v ? v->position : 0;
}

void NullAudioBackend::update(double realSeconds) {
    for (auto& [id, v] : voices_) {
        if (v.state != VoiceState::Playing) continue;
        const double length = v.clip->length();
        v.position += realSeconds * v.pitch;
        // Thirty steps of 1/60 s may add up to slightly less than 0.5; the tolerance still ends a
        // 0.5 s clip on the thirtieth.
        if (v.position + kEndTolerance < length) continue;
        // fmod keeps the overshoot: at length 0.25, position 0.6 becomes 0.1. A zero length would
        // give NaN, so an empty clip stops even when looping.
        if (v.looping && length > 0) {
            v.position = std::fmod(v.position, length);
        } else {
            v.state = VoiceState::Stopped;
            v.position = 0;
        }
    }
}

}  // namespace engine
