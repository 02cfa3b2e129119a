// Muting, unmuting and the two volumes of the music and sound player.
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/audio/BKMusic.h"

namespace game {

using engine::AudioSource;
using engine::GameObject;

namespace {

// Runs f(object, player) for every listed object that still exists and has a player.
template <class F>
void forEachPlayer(const std::vector<engine::Ref<GameObject>>& objects, F&& f) {
    for (const auto& ref : objects)
        if (GameObject* o = ref.get())
            if (auto* player = o->getComponent<AudioSource>()) f(*o, *player);
}

void pauseIfPlaying(AudioSource* player) {
    if (player && player->isPlaying()) player->pause();
}

// Picks up a paused player where it was, or starts a stopped one over.
void resumeOrRestart(AudioSource& player) {
    if (player.isPlaying()) return;
    player.unPause();
    if (!player.isPlaying() && player.clip()) player.play();
}

// A volume from the settings: within [0, 1], and a value that is not a
// number counts as silence rather than reaching the store.
float volumeFrom(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

// The first steps of both Change calls: the volume kept, stored at once
// and given to the player of its own.
float changeVolume(float value, const char* key, AudioSource* own) {
    const float volume = volumeFrom(value);
    engine::Prefs::setFloat(key, volume);
    engine::Prefs::save();
    if (own) own->setVolume(volume);
    return volume;
}

}  // namespace

void BKMusic::readStoredVolumes() {
    MusicValue = engine::Prefs::getFloat("MusicValue", sceneVolumes_.music);
    SoundValue = engine::Prefs::getFloat("SoundValue", sceneVolumes_.sound);
}

void BKMusic::StopSounds() {
    pauseIfPlaying(_bgmSource.get());
    pauseIfPlaying(_btnSource.get());
    forEachPlayer(soundObjects, [](GameObject&, AudioSource& player) { pauseIfPlaying(&player); });
    engine::AudioListener::setVolume(0);
    SoundValue = 0;
    MusicValue = 0;
    ClaerVoice();
}

void BKMusic::OpenSounds() {
    engine::AudioListener::setVolume(1);
    if (AudioSource* music = _bgmSource.get()) resumeOrRestart(*music);
    forEachPlayer(soundObjects, [](GameObject&, AudioSource& player) { resumeOrRestart(player); });
    // Muting set both volumes to 0 in memory only; the store still holds the
    // player's choice (the settings panel makes no Change call on unmuting).
    readStoredVolumes();
    UpdateVolumeSettings();
}

void BKMusic::UpdateVolumeSettings() {
    if (_bgmSource) _bgmSource->setVolume(MusicValue);
    if (_btnSource) _btnSource->setVolume(SoundValue);
    unlistDead();
    forEachPlayer(soundObjects, [this](GameObject& o, AudioSource& player) {
        if (!o.name().starts_with("Voice_")) player.setVolume(player.loop() ? MusicValue : SoundValue);
    });
}

// Looping effects start at the sound volume but follow the music volume.
void BKMusic::ChangeMusicValue(float value) {
    MusicValue = changeVolume(value, "MusicValue", _bgmSource.get());
    unlistDead();
    forEachPlayer(soundObjects, [this](GameObject& o, AudioSource& player) {
        if (o.activeInHierarchy() && o.name().starts_with("LoopSound_") && player.loop())
            player.setVolume(MusicValue);
    });
}

void BKMusic::ChangeSoundValue(float value) {
    SoundValue = changeVolume(value, "SoundValue", _btnSource.get());
    unlistDead();
    forEachPlayer(soundObjects, [this](GameObject& o, AudioSource& player) {
        if (!player.loop() && !o.name().starts_with("Voice_")) player.setVolume(SoundValue);
    });
    ClaerVoice();
}

}  // namespace game
