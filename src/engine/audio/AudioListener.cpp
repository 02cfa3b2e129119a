/*
 * Forwards each static call to the current engine's AudioSystem, which holds the master volume and
 * the pause flag, so nothing here keeps state.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {
AudioSystem& audio() { return Engine::current().service<AudioSystem>(); }
}  // namespace

float AudioListener::volume() { return audio().listenerVolume(); }
void AudioListener::setVolume(float volume) { audio().setListenerVolume(volume); }
bool AudioListener::pause() { return audio().paused(); }
void AudioListener::setPause(bool paused) { audio().setPaused(paused); }

}  // namespace engine
