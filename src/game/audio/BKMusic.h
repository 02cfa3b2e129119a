#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Function.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
}

namespace game {

// All menu and panel audio: one music track, one-shot, looping and timed
// effects, button clicks from BtnClips, and chains of random voice lines.
// Every effect but a click gets a temporary player object tagged
// "TempSounds" ("SoundTemp_", "LoopSound_", "TimedSound_", "Voice_" + path),
// listed in soundObjects so volume changes, muting and stopping reach it.
// Volumes persist under "MusicValue" and "SoundValue"; muting sets both to 0
// in memory and unmuting brings back the stored ones.
//
// One player for the whole run, part of the start scene's data. The live
// one is held as a weak handle, which resolves to nothing once that
// component is destroyed; an engine destroys every object when it shuts
// down, so each fresh engine (each test) starts without a player and
// nothing has to be reset by hand.
class BKMusic : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static BKMusic* Instance() { return instance.get(); }
    static void fields(engine::FieldSet<BKMusic>& f);

    Clip bgmClip;
    std::vector<Clip> BtnClips;
    float SoundValue = 1.0f;
    float MusicValue = 1.0f;
    engine::Ref<engine::AudioSource> _bgmSource;
    engine::Ref<engine::AudioSource> _btnSource;
    std::vector<std::string> talkVoiceRes;  // clip names under "Sounds/"
    bool isStopVoice = false;
    std::vector<engine::Ref<engine::GameObject>> soundObjects;

    void PlayMusic(const std::string& res);
    void PlayBackgroundMusic();
    void PlaySound(const std::string& res);
    void PlaySound(std::int32_t num);
    void PlaySound(const std::string& res, float desTime);
    void PlayLoopingSound(const std::string& res);
    void PlaySound1(const std::string& res);
    void stopSound(const std::string& res);
    void stopSound1(const std::string& res);
    void PlayVoice();
    void PlayVoice(std::vector<Clip> audioClips);
    void ClaerVoice();
    void StopSounds();
    void OpenSounds();
    void UpdateVolumeSettings();
    void ChangeMusicValue(float value);
    void ChangeSoundValue(float value);

protected:
    void onEnable() override;

private:
    static engine::Ref<BKMusic> instance;

    engine::AudioSource& createPlayer(std::string name, const Clip& clip, bool loop);
    void unlistDead();
    void stopLooping(const std::string& res, bool all);
    engine::Routine loopingAfterLoad(std::string res);
    engine::Routine timedAfterLoad(std::string res, float desTime);
    engine::Routine musicOnArrival(std::string res);
    engine::Routine voiceFromNames();
    engine::Routine voiceFromClips(std::vector<Clip> clips);
    engine::Routine voiceLine(Clip clip, std::string name, engine::Function<void()> next);
    // The stored volumes, or the scene's where none is stored.
    void readStoredVolumes();

    struct Volumes {
        float music = 1.0f, sound = 1.0f;
    };
    Volumes sceneVolumes_;
    bool started_ = false;
};

}  // namespace game
