/*
 * Plays music, clicks, effects and voice lines. Music and clicks each have a lasting source on
 * this object, while the other sounds go through createPlayer(), which makes a temporary object
 * and lists it in soundObjects. Calls that may have to wait for a clip run as routines, and a
 * voice chain goes on by starting a new routine after each line. onEnable() has to run first, as
 * it creates the two lasting sources and loads the volumes.
 */
#include "game/audio/BKMusic.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRequest.h"
#include "engine/core/Log.h"
#include "engine/prefs/KeyValueStore.h"

namespace game {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::Log;
using engine::Resources;
using engine::Routine;

ENGINE_REGISTER_COMPONENT(BKMusic);

engine::Ref<BKMusic> BKMusic::instance;

void BKMusic::fields(engine::FieldSet<BKMusic>& f) {
    f.field("bgmClip", &BKMusic::bgmClip)
        .field("BtnClips", &BKMusic::BtnClips)
        .field("SoundValue", &BKMusic::SoundValue)
        .field("MusicValue", &BKMusic::MusicValue)
        .field("talkVoiceRes", &BKMusic::talkVoiceRes);
}

void BKMusic::onEnable() {
    // onEnable() can run again when the object is re-enabled; the sources must be added only once.
    if (started_) return;
    started_ = true;
    // A second player, as when the start scene loads again, removes its own object and leaves the
    // live one in charge.
    if (instance && instance.get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance = this;
    engine::dontDestroyOnLoad(gameObject());
    AudioSource& music = gameObject().addComponent<AudioSource>();
    music.setLoop(true);
    _bgmSource = music;
    _btnSource = gameObject().addComponent<AudioSource>();
    // Saved before readStoredVolumes() overwrites both fields, because these are its fallback
    // where nothing is stored.
    sceneVolumes_ = {MusicValue, SoundValue};
    readStoredVolumes();
    _bgmSource->setVolume(MusicValue);
    _btnSource->setVolume(SoundValue);
}

void BKMusic::PlayMusic(const std::string& res) {
    Log::info("播放音乐");
    if (Resources::isOnItsWay(res)) {  // the web fetches the music after the first frame
        startRoutine(musicOnArrival(res));
        return;
    }
    bgmClip = Resources::load<AudioClip>(res);
    if (!bgmClip) {
        Log::error("无法加载音乐资源: " + res);
        return;
    }
    PlayBackgroundMusic();
}

// Takes the path by value: the routine goes on after PlayMusic() has returned and the caller's
// string may be gone.
Routine BKMusic::musicOnArrival(std::string res) {
    auto request = AudioClip::loadAsync(res);
    co_await request->wait();
    bgmClip = request->clip();
    if (!bgmClip) {
        Log::error("无法加载音乐资源: " + res);
        co_return;
    }
    PlayBackgroundMusic();
}

void BKMusic::PlayBackgroundMusic() {
    if (!bgmClip) {
        Log::warning("无法播放背景音乐：没有设置bgmClip");
        return;
    }
    AudioSource* music = _bgmSource.get();
    if (!music) return;
    music->setClip(bgmClip);
    // Volume and mute are set again on each start, so a source muted earlier is heard at the
    // current MusicValue.
    music->setVolume(MusicValue);
    music->setMute(false);
    music->play();
    Log::info("播放背景音乐: " + bgmClip->name());
}

void BKMusic::PlaySound(const std::string& res) {
    Clip clip = Resources::load<AudioClip>(res);
    if (!clip) {
        Log::error("无法加载音效资源: " + res);
        return;
    }
    AudioSource& player = createPlayer("SoundTemp_" + res, clip, false);
    // The extra 0.1 s keeps the object from vanishing before the clip has ended: a 2 s effect
    // lives 2.1 s.
    engine::destroy(&player.gameObject(), clip->length() + 0.1f);
}

void BKMusic::PlaySound(std::int32_t num) {
    // The sign is tested before the cast, which would turn -1 into a huge index. Empty slots are
    // refused too.
    if (num < 0 || static_cast<std::size_t>(num) >= BtnClips.size() || !BtnClips[num]) {
        Log::warning("按钮音效索引无效或未设置: " + std::to_string(num));
        return;
    }
    AudioSource* click = _btnSource.get();
    if (!click) return;
    // All clicks share one source, so a new click takes the place of the one before.
    click->setClip(BtnClips[num]);
    click->setVolume(SoundValue);
    click->play();
    Log::info("播放按钮音效: " + BtnClips[num]->name());
}

void BKMusic::PlaySound(const std::string& res, float desTime) { startRoutine(timedAfterLoad(res, desTime)); }

Routine BKMusic::timedAfterLoad(std::string res, float desTime) {
    auto request = AudioClip::loadAsync(res);
    co_await request->wait();
    if (!request->clip()) {
        Log::error("无法加载音效资源: " + res);
        co_return;
    }
    AudioSource& player = createPlayer("TimedSound_" + res, request->clip(), false);
    // The lifetime is the caller's: a desTime shorter than the clip cuts it off. It counts from
    // the start of playback, not from the request.
    engine::destroy(&player.gameObject(), desTime);
}

void BKMusic::PlayLoopingSound(const std::string& res) {
    Clip clip = Resources::load<AudioClip>(res);
    if (!clip) {
        Log::error("无法加载循环音效资源: " + res);
        return;
    }
    // Nothing schedules the end of a looping player; it stays until stopSound() or stopSound1()
    // finds it by this name.
    createPlayer("LoopSound_" + res, clip, true);
}

// Same result as PlayLoopingSound(), but waits for the clip to load instead of loading it on the
// spot.
void BKMusic::PlaySound1(const std::string& res) { startRoutine(loopingAfterLoad(res)); }

Routine BKMusic::loopingAfterLoad(std::string res) {
    auto request = AudioClip::loadAsync(res);
    co_await request->wait();
    if (!request->clip()) {
        Log::error("无法加载循环音效资源: " + res);
        co_return;
    }
    createPlayer("LoopSound_" + res, request->clip(), true);
}

void BKMusic::stopSound(const std::string& res) { stopLooping(res, false); }

void BKMusic::stopSound1(const std::string& res) { stopLooping(res, true); }

// The first listed name containing the prefix and path, or every name
// ending with them: "A" finds "LoopSound_A2" in the first way, not the second.
void BKMusic::stopLooping(const std::string& res, bool all) {
    const std::string key = "LoopSound_" + res;
    for (auto it = soundObjects.begin(); it != soundObjects.end();) {
        // Null once the object has been destroyed; such entries are passed over here and dropped
        // by unlistDead().
        GameObject* o = it->get();
        const bool match = o && (all ? o->name().ends_with(key) : o->name().find(key) != std::string::npos);
        if (!match) {
            ++it;
            continue;
        }
        if (auto* player = o->getComponent<AudioSource>(); player && player->isPlaying()) player->stop();
        engine::destroy(o);
        // erase() returns the entry after the removed one, so the loop must not step forward as
        // well.
        it = soundObjects.erase(it);
        if (!all) return;
    }
}

void BKMusic::PlayVoice() { startRoutine(voiceFromNames()); }

void BKMusic::PlayVoice(std::vector<Clip> audioClips) { startRoutine(voiceFromClips(std::move(audioClips))); }

Routine BKMusic::voiceFromNames() {
    if (talkVoiceRes.empty()) co_return;
    const int pick = engine::Engine::current().random().range(0, static_cast<int>(talkVoiceRes.size()));
    const std::string path = "Sounds/" + talkVoiceRes[pick];
    // A missing voice line ends the chain without a word.
    if (!Resources::exists(path)) co_return;
    auto request = AudioClip::loadAsync(path);
    co_await request->wait();
    if (!request->clip()) co_return;
    // Awaited by name: g++ 12 destroys the temporaries of a co_await
    // expression twice when the routine is stopped while it waits there.
    Routine line = voiceLine(request->clip(), "Voice_" + path, [this] { PlayVoice(); });
    co_await line;
}

Routine BKMusic::voiceFromClips(std::vector<Clip> clips) {
    if (clips.empty()) co_return;
    Clip clip = clips[engine::Engine::current().random().range(0, static_cast<int>(clips.size()))];
    if (!clip) co_return;
    // The callback holds its own copy of the list, so each link of the chain picks from all the
    // clips again.
    Routine line = voiceLine(clip, "Voice_" + clip->name(), [this, clips] { PlayVoice(clips); });
    co_await line;  // by name, as above
}

// Plays one line and then calls next, which starts the following one. With isStopVoice set the
// line plays alone: its object is scheduled for removal and next is not called.
Routine BKMusic::voiceLine(Clip clip, std::string name, engine::Function<void()> next) {
    // A weak handle, because the object may be destroyed while the routine waits.
    engine::Ref<GameObject> line(createPlayer(std::move(name), clip, false).gameObject());
    const float length = clip->length();
    if (isStopVoice) {
        engine::destroy(line.get(), length + 0.1f);
        co_return;
    }
    co_await engine::WaitForSeconds{length};
    next();
    engine::destroy(line.get(), length + 0.1f);
}

void BKMusic::ClaerVoice() {
    // Comes first so that no waiting chain can call next and start another line. The routines' own
    // clean-up stops with them, so the voice objects are destroyed below.
    stopAllRoutines();
    isStopVoice = true;
    std::erase_if(soundObjects, [](const engine::Ref<GameObject>& ref) {
        GameObject* o = ref.get();
        if (!o || !o->name().starts_with("Voice_")) return false;
        engine::destroy(o);
        return true;
    });
}

// Starts a temporary player and lists it. Loops begin at SoundValue like the rest. The caller gets
// the source back so that it can schedule the object's removal.
AudioSource& BKMusic::createPlayer(std::string name, const Clip& clip, bool loop) {
    GameObject& object = GameObject::create(std::move(name));
    object.setTag("TempSounds");
    AudioSource& player = object.addComponent<AudioSource>();
    player.setClip(clip);
    player.setVolume(SoundValue);
    player.setLoop(loop);
    player.play();
    unlistDead();  // the list would otherwise grow with every effect of the run
    soundObjects.emplace_back(object);
    return player;
}

void BKMusic::unlistDead() {
    std::erase_if(soundObjects, [](const engine::Ref<GameObject>& o) { return !o; });
}

}  // namespace game
