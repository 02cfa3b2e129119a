/*
 * Drives a BKMusic component inside a test engine and checks it from the outside, through its
 * audio sources, its public fields, the log and the stored preferences. The fixture registers tone
 * clips of known length and creates one player for each test. Sound effects and voice lines are
 * found as scene objects tagged TempSounds, whose names join a prefix for the kind of sound with
 * its path or clip name. Tests move the engine on with frames and run, and the seconds they pass
 * are picked against the clip lengths, so changing a length means recalculating those waits.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "EngineFixture.h"
#include "WavBytes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/SceneSystem.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/audio/BKMusic.h"

using namespace engine;
using game::BKMusic;
using testing::ElementsAre;

namespace {

class BKMusicTest : public testing_support::EngineTest {
protected:
    // The base set-up runs first because the clips and the player are created in its engine.
    void SetUp() override {
        EngineTest::SetUp();
        addClips();
        music_ = &GameObject::create("BKMusic").addComponent<BKMusic>();
    }

    // Kept apart from SetUp because a test that restarts the engine has to register the clips
    // again. The names and lengths matter: "Sounds/A" is also the beginning of "Sounds/A2", which
    // the stop tests rely on, Long outlasts the timed effect that uses it, and V1 is short enough
    // for a chain of lines to fit in a brief run.
    static void addClips() {
        testing_support::addToneClip("Sounds/A", 1.0);
        testing_support::addToneClip("Sounds/A2", 1.0);
        testing_support::addToneClip("Sounds/Long", 5.0);
        testing_support::addToneClip("Sounds/Music", 8.0);
        testing_support::addToneClip("Sounds/V1", 0.5);
    }

    BKMusic& music() { return *music_; }

    // Keeps duplicates, so two running copies of one sound give two equal names.
    static std::vector<std::string> tempSounds() {
        std::vector<std::string> names;
        for (GameObject* o : GameObject::findGameObjectsWithTag("TempSounds")) names.push_back(o->name());
        return names;
    }
    // Takes the full object name, prefix included, and expects that object to exist at the time of
    // the call.
    static AudioSource& player(std::string_view name) {
        GameObject* o = GameObject::find(name);
        EXPECT_TRUE(o) << name;
        return *o->getComponent<AudioSource>();
    }

    // Points into the engine that SetUp started. After a test calls startEngine, use the newly
    // created player instead.
    BKMusic* music_ = nullptr;
};

TEST_F(BKMusicTest, StartSetsUpBothPlayersWithTheStoredVolumes) {
    // Has to be saved before the restart, because the new engine reads its preferences from the
    // file.
    Prefs::setFloat("MusicValue", 0.3f);
    Prefs::save();
    startEngine();
    EXPECT_EQ(BKMusic::Instance(), nullptr);  // a fresh engine has no player
    addClips();
    auto& fresh = GameObject::create("BKMusic").addComponent<BKMusic>();
    EXPECT_EQ(BKMusic::Instance(), &fresh);
    EXPECT_FLOAT_EQ(fresh.MusicValue, 0.3f);
    EXPECT_FLOAT_EQ(fresh.SoundValue, 1.0f);  // not stored: the default stays
    ASSERT_TRUE(fresh._bgmSource && fresh._btnSource);
    EXPECT_TRUE(fresh._bgmSource->loop());
    EXPECT_FALSE(fresh._btnSource->loop());
    EXPECT_FLOAT_EQ(fresh._bgmSource->volume(), 0.3f);
    EXPECT_FALSE(fresh._bgmSource->isPlaying());
}

TEST_F(BKMusicTest, ASecondPlayerInALaterSceneRemovesItselfAndTheMusicPlaysOn) {
    music().PlayMusic("Sounds/Music");
    EXPECT_TRUE(log.contains(LogLevel::Info, "播放音乐"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "播放背景音乐: Music"));
    // The later scene builds its own player, as happens when a scene containing one is loaded
    // while the first still lives. Two frames cover the load and the removal of the newcomer.
    engine().scenes().registerScene("Later", [](Scene&) { GameObject::create("LateMusic").addComponent<BKMusic>(); });
    SceneManager::loadScene("Later");
    frames(2);
    EXPECT_EQ(BKMusic::Instance(), &music());
    EXPECT_EQ(GameObject::find("LateMusic"), nullptr);
    EXPECT_TRUE(music()._bgmSource->isPlaying());
}

TEST_F(BKMusicTest, OneShotsOverlapAndEachGoesAfterItsOwnClip) {
    music().PlaySound("Sounds/A");
    run(0.5);
    music().PlaySound("Sounds/A");
    EXPECT_THAT(tempSounds(), ElementsAre("SoundTemp_Sounds/A", "SoundTemp_Sounds/A"));
    for (GameObject* o : GameObject::findGameObjectsWithTag("TempSounds"))
        EXPECT_TRUE(o->getComponent<AudioSource>()->isPlaying());
    run(0.65);  // the first is 1.15 s old: past its clip and the 0.1 s grace
    EXPECT_EQ(tempSounds().size(), 1u);
    // The second effect is now 0.65 + 0.5 = 1.15 s old and passes the same limit.
    run(0.5);
    EXPECT_TRUE(tempSounds().empty());
    // This is the third effect started in this test, so a list that kept its dead entries would
    // hold three.
    music().PlaySound("Sounds/A");
    EXPECT_EQ(music().soundObjects.size(), 1u);  // entries of destroyed players are pruned
}

TEST_F(BKMusicTest, ButtonClicksNeedAValidIndexWithAClip) {
    // Index 0 has a clip, index 1 is in range but null, and -1 and 2 lie on either side of the
    // list.
    music().BtnClips = {Resources::load<AudioClip>("Sounds/A"), nullptr};
    for (int bad : {-1, 1, 2}) {
        log.clear();
        music().PlaySound(bad);
        EXPECT_TRUE(log.contains(LogLevel::Warning, "按钮音效索引无效或未设置: " + std::to_string(bad))) << bad;
        EXPECT_FALSE(music()._btnSource->isPlaying()) << bad;
    }
    // The field is set directly, so the 0.4 checked below shows that the volume is applied when
    // the click is played. Clicks go through the shared button source and create no temporary
    // object.
    music().SoundValue = 0.4f;
    music().PlaySound(0);
    EXPECT_TRUE(log.contains(LogLevel::Info, "播放按钮音效: A"));
    EXPECT_TRUE(music()._btnSource->isPlaying());
    EXPECT_FLOAT_EQ(music()._btnSource->volume(), 0.4f);
    EXPECT_TRUE(tempSounds().empty());
}

TEST_F(BKMusicTest, MissingClipsAreLoggedAndNothingPlays) {
    struct Case {
        std::function<void(BKMusic&)> call;
        LogLevel level;
        std::string message;
    };
    // The lambdas below capture this by reference, so it has to outlive the table.
    const std::string none = "Sounds/None";
    const Case cases[] = {
        {[&](BKMusic& m) { m.PlayMusic(none); }, LogLevel::Error, "无法加载音乐资源: Sounds/None"},
        {[](BKMusic& m) { m.PlayBackgroundMusic(); }, LogLevel::Warning, "无法播放背景音乐：没有设置bgmClip"},
        {[&](BKMusic& m) { m.PlaySound(none); }, LogLevel::Error, "无法加载音效资源: Sounds/None"},
        {[&](BKMusic& m) { m.PlaySound(none, 2.0f); }, LogLevel::Error, "无法加载音效资源: Sounds/None"},
        {[&](BKMusic& m) { m.PlayLoopingSound(none); }, LogLevel::Error, "无法加载循环音效资源: Sounds/None"},
        {[&](BKMusic& m) { m.PlaySound1(none); }, LogLevel::Error, "无法加载循环音效资源: Sounds/None"},
    };
    for (const Case& c : cases) {
        // Some rows expect the same text, such as the two PlaySound calls, so a message left from
        // the row before would hide a missing one.
        log.clear();
        c.call(music());
        frames(2);  // the asynchronous loads report on a later frame
        EXPECT_TRUE(log.contains(c.level, c.message)) << c.message;
        EXPECT_TRUE(tempSounds().empty()) << c.message;
        EXPECT_FALSE(music()._bgmSource->isPlaying()) << c.message;
    }
}

TEST_F(BKMusicTest, StopSoundTakesTheFirstNameContainingThePathStopSound1EveryNameEndingWithIt) {
    music().PlayLoopingSound("Sounds/A2");
    music().PlayLoopingSound("Sounds/A");
    // "LoopSound_Sounds/A2" also contains "Sounds/A" and was started first, so it is the one that
    // stops, and the exact match plays on.
    music().stopSound("Sounds/A");
    frames(1);
    EXPECT_THAT(tempSounds(), ElementsAre("LoopSound_Sounds/A"));
    EXPECT_TRUE(player("LoopSound_Sounds/A").isPlaying());

    music().PlayLoopingSound("Sounds/A2");
    music().PlayLoopingSound("Sounds/A");
    // The running loops are now A, A2 and A. Both names ending in "Sounds/A" go, and A2 stays
    // because its name ends differently.
    music().stopSound1("Sounds/A");
    frames(1);
    EXPECT_THAT(tempSounds(), ElementsAre("LoopSound_Sounds/A2"));
    EXPECT_EQ(music().soundObjects.size(), 1u);
}

TEST_F(BKMusicTest, AsynchronousEffectsStartOnALaterFrame) {
    music().PlaySound1("Sounds/A");
    music().PlaySound("Sounds/Long", 0.3f);
    EXPECT_TRUE(tempSounds().empty());
    frames(1);
    auto started = tempSounds();
    // Sorted because the order in which the two loads finish is not part of what is checked.
    std::sort(started.begin(), started.end());
    EXPECT_THAT(started, ElementsAre("LoopSound_Sounds/A", "TimedSound_Sounds/Long"));
    EXPECT_TRUE(player("LoopSound_Sounds/A").loop());
    run(0.35);  // the timed effect goes at its own time, long before its clip ends
    EXPECT_THAT(tempSounds(), ElementsAre("LoopSound_Sounds/A"));
    // More than three seconds into a clip of one second, so it must be looping.
    run(3.0);
    EXPECT_TRUE(player("LoopSound_Sounds/A").isPlaying());
}

TEST_F(BKMusicTest, ClaerVoiceAlsoCancelsPendingLoads) {
    music().PlaySound1("Sounds/A");
    music().PlaySound("Sounds/A", 1.0f);
    // Both calls above load asynchronously, so no object exists yet to be destroyed. The two
    // frames that follow give a load that was not cancelled the time to show up.
    music().ClaerVoice();
    frames(2);
    EXPECT_TRUE(tempSounds().empty());
}

TEST_F(BKMusicTest, UnmutingBringsBackTheStoredVolumes) {
    music().ChangeMusicValue(0.8f);
    music().ChangeSoundValue(0.9f);
    music().PlayMusic("Sounds/Music");
    music().PlayLoopingSound("Sounds/A");
    music().PlaySound("Sounds/Long");
    AudioSource& loop = player("LoopSound_Sounds/A");
    AudioSource& shot = player("SoundTemp_Sounds/Long");
    EXPECT_FLOAT_EQ(loop.volume(), 0.9f);  // looping effects start at the sound volume

    // Muting zeroes the live fields and the listener but leaves the stored values, which are what
    // OpenSounds reads back.
    music().StopSounds();
    EXPECT_FALSE(music()._bgmSource->isPlaying());
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_FALSE(shot.isPlaying());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_FLOAT_EQ(music().MusicValue, 0.0f);
    EXPECT_FLOAT_EQ(music().SoundValue, 0.0f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("MusicValue"), 0.8f);  // muting is not stored

    music().OpenSounds();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FLOAT_EQ(music().MusicValue, 0.8f);
    EXPECT_FLOAT_EQ(music().SoundValue, 0.9f);
    for (AudioSource* s : {music()._bgmSource.get(), &loop, &shot}) EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(music()._bgmSource->volume(), 0.8f);
    EXPECT_FLOAT_EQ(music()._btnSource->volume(), 0.9f);
    EXPECT_FLOAT_EQ(loop.volume(), 0.8f);  // and then follow the music volume
    EXPECT_FLOAT_EQ(shot.volume(), 0.9f);
}

TEST_F(BKMusicTest, UnmutingWithoutStoredVolumesPlaysAtFullVolume) {
    music().PlayMusic("Sounds/Music");
    music().StopSounds();
    // With nothing stored, the volumes fall back to 1 and not to the zeros that muting left in the
    // fields.
    music().OpenSounds();
    EXPECT_FLOAT_EQ(music().MusicValue, 1.0f);
    EXPECT_FLOAT_EQ(music().SoundValue, 1.0f);
    EXPECT_FLOAT_EQ(music()._bgmSource->volume(), 1.0f);
}

TEST_F(BKMusicTest, VolumeChangesAreClampedAndSavedAtOnce) {
    struct Case {
        float given, kept;
    };
    // NaN comes last, so the music volume ends at 0 while the extra call below puts the sound
    // volume at 1. The two stored keys then differ and cannot be mistaken for each other.
    for (auto [given, kept] : std::initializer_list<Case>{{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}, {NAN, 0.0f}}) {
        music().ChangeMusicValue(given);
        music().ChangeSoundValue(given);
        EXPECT_FLOAT_EQ(music().MusicValue, kept) << given;
        EXPECT_FLOAT_EQ(music().SoundValue, kept) << given;
    }
    music().ChangeSoundValue(1.5f);
    startEngine();  // what a new run reads from the file
    // The default of -1 lies outside the clamped range, so a key that was never written would
    // show.
    EXPECT_FLOAT_EQ(Prefs::getFloat("SoundValue", -1), 1.0f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("MusicValue", -1), 0.0f);
}

TEST_F(BKMusicTest, VoiceLinesChainUntilTheSoundVolumeChanges) {
    music().talkVoiceRes = {"V1"};
    music().PlayVoice();
    frames(1);
    EXPECT_THAT(tempSounds(), ElementsAre("Voice_Sounds/V1"));
    // At 0.55 s the first line, 0.5 s long, has finished but its object is not yet removed, hence
    // two equal names.
    run(0.55);  // the line ended: the next one has started
    EXPECT_THAT(tempSounds(), ElementsAre("Voice_Sounds/V1", "Voice_Sounds/V1"));

    music().ChangeSoundValue(1.5f);
    frames(1);
    EXPECT_TRUE(music().isStopVoice);
    EXPECT_TRUE(tempSounds().empty());
    // Long enough for several lines of 0.5 s, had the chain gone on.
    run(3.0);
    EXPECT_TRUE(tempSounds().empty());

    music().PlayVoice();  // one more line plays, but no longer chains
    run(0.1);
    EXPECT_THAT(tempSounds(), ElementsAre("Voice_Sounds/V1"));
    run(1.0);
    EXPECT_TRUE(tempSounds().empty());
}

TEST_F(BKMusicTest, VoiceLinesFromClipsAndMissingNames) {
    music().talkVoiceRes = {"Missing"};
    music().PlayVoice();
    frames(2);
    EXPECT_TRUE(tempSounds().empty());
    EXPECT_TRUE(log.lines().empty());  // a missing voice line ends the chain silently

    // Given clips instead of names, the line starts within the call, and its object is named after
    // the clip, without the folder.
    music().PlayVoice({Resources::load<AudioClip>("Sounds/V1")});
    EXPECT_THAT(tempSounds(), ElementsAre("Voice_V1"));
    music().ClaerVoice();
    frames(1);
    EXPECT_TRUE(tempSounds().empty());
}

TEST_F(BKMusicTest, UpdateVolumeSettingsGivesLoopsTheMusicVolumeAndLeavesVoicesAlone) {
    music().PlayMusic("Sounds/Music");
    music().PlayLoopingSound("Sounds/A");
    music().PlaySound("Sounds/Long");
    music().PlayVoice({Resources::load<AudioClip>("Sounds/V1")});
    // Set directly because ChangeSoundValue would also end the voice line whose volume is checked
    // below.
    music().MusicValue = 0.4f;
    music().SoundValue = 0.6f;
    music().UpdateVolumeSettings();
    EXPECT_FLOAT_EQ(music()._bgmSource->volume(), 0.4f);
    EXPECT_FLOAT_EQ(music()._btnSource->volume(), 0.6f);
    EXPECT_FLOAT_EQ(player("LoopSound_Sounds/A").volume(), 0.4f);
    EXPECT_FLOAT_EQ(player("SoundTemp_Sounds/Long").volume(), 0.6f);
    EXPECT_FLOAT_EQ(player("Voice_V1").volume(), 1.0f);
}

}  // namespace
