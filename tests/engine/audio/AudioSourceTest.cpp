/*
 * Plays short generated tones through AudioSource on a backend that makes no sound but keeps time,
 * and checks when each source counts as playing. The fixture's run moves time on, so the tests
 * stop just before and just after the moment a clip should end. Voices are shared through the
 * engine's AudioSystem, which is where the limit, the priorities and the choice of backend are
 * tested. The later tests cover sources built from prefabs and clips that arrive some frames after
 * they were asked for.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "WavBytes.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/AudioClipRequest.h"

using namespace engine;

namespace {

// Sources on the headless (null) backend, which keeps real time.
class AudioSourceTest : public testing_support::EngineTest {
protected:
    // The name serves both the object and its clip's path, so a test with several sources gives
    // each its own. The reference belongs to the GameObject and is good only while that object
    // lives.
    AudioSource& source(double clipSeconds, std::string name = "Player") {
        const std::string path = "Sounds/" + name;
        testing_support::addToneClip(path, clipSeconds);
        auto& s = GameObject::create(name).addComponent<AudioSource>();
        s.setClip(Resources::load<AudioClip>(path));
        return s;
    }
};

TEST_F(AudioSourceTest, AClipEndsAfterItsLengthDividedByThePitch) {
    AudioSource& s = source(1.0);
    // One second at pitch 2 lasts 0.5 s: still playing at 0.49, over at 0.51.
    s.setPitch(2);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    run(0.49);
    EXPECT_TRUE(s.isPlaying());
    run(0.02);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, RealTimeDrivesPlaybackWhateverTheTimeScale) {
    AudioSource& s = source(1.0);
    // On scaled time, 1.02 s would advance the clip by only about 0.01 s and it would still be
    // playing.
    Time::setTimeScale(0.01f);
    s.play();
    run(1.02);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PausingStopsTheClockAndUnPauseGoesOnWhereItWas) {
    AudioSource& s = source(1.0);
    s.play();
    run(0.6);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    // These five seconds must not count. The clip has 0.4 s left, so it plays at 0.6 + 0.38 = 0.98
    // and has ended at 1.02.
    run(5.0);
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    run(0.38);
    EXPECT_TRUE(s.isPlaying());
    run(0.04);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, StopRewindsAndUnPauseDoesNotRestartAStoppedSource) {
    AudioSource& s = source(1.0);
    s.play();
    run(0.6);
    s.stop();
    s.unPause();
    EXPECT_FALSE(s.isPlaying());
    s.play();
    // Had the source kept its place at 0.6, it would have ended 0.4 s into this stretch.
    run(0.9);
    EXPECT_TRUE(s.isPlaying());  // from the start again
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysUntilStopped) {
    AudioSource& s = source(0.5);
    s.setLoop(true);
    s.play();
    // Six times the clip's length, so it has to have wrapped round and not merely run long.
    run(3.0);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, TheListenerPauseHoldsEverySoundAndLetsUserPausesBe) {
    AudioSource& a = source(1.0, "A");
    AudioSource& b = source(1.0, "B");
    a.play();
    b.play();
    run(0.5);
    b.pause();
    AudioListener::setPause(true);
    // A source started during the listener's pause is accepted and held at its beginning.
    AudioSource& late = source(1.0, "Late");
    late.play();
    run(5.0);
    EXPECT_TRUE(a.isPlaying());  // held, not ended
    EXPECT_TRUE(late.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    // Releasing the listener's pause must not release b, which was paused on its own.
    AudioListener::setPause(false);
    EXPECT_FALSE(b.isPlaying());
    // a had played 0.5 s before the hold and ends at 1.02; late started from zero and is only at
    // 0.52, so it needs the second stretch.
    run(0.52);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(late.isPlaying());
    run(0.5);
    EXPECT_FALSE(late.isPlaying());
}

TEST_F(AudioSourceTest, WhenVoicesRunOutTheLeastImportantGivesWay) {
    engine().service<AudioSystem>().setMaxPlaying(2);
    AudioSource& music = source(10, "Music");
    AudioSource& older = source(10, "Older");
    AudioSource& newer = source(10, "Newer");
    AudioSource& minor = source(10, "Minor");
    // A lower number is more important. older and newer keep the default, which lies between
    // music's 0 and minor's 200.
    music.setPriority(0);
    minor.setPriority(200);
    music.play();
    older.play();
    newer.play();  // equal priority: the oldest of the least important stops
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(older.isPlaying());
    EXPECT_TRUE(newer.isPlaying());
    minor.play();  // less important than everything playing: not heard
    EXPECT_FALSE(minor.isPlaying());
    EXPECT_TRUE(newer.isPlaying());
}

TEST_F(AudioSourceTest, DisabledOrDestroyedSourcesFallSilent) {
    AudioSource& s = source(5.0);
    s.play();
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    // Playing while disabled is refused with a warning; it does not start the sound or queue it
    // for later.
    s.play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "cannot play while disabled"));

    AudioSource& other = source(5.0, "Other");
    other.play();
    destroy(&other.gameObject());
    // Gives the destruction a frame to take effect before the voices are counted.
    frames(1);
    // The voice went with the source: a new one plays alone under a limit of one.
    engine().service<AudioSystem>().setMaxPlaying(1);
    AudioSource& next = source(5.0, "Next");
    // With this priority the new source would give way to any voice left over from the destroyed
    // one, so hearing it proves that the voice is gone.
    next.setPriority(256);
    next.play();
    EXPECT_TRUE(next.isPlaying());
}

TEST_F(AudioSourceTest, APrefabSourceWithPlayOnAwakeStartsWithItsFields) {
    AssetStore::current().addMemoryAsset("Prefabs/Jingle", "json", R"({
        "name": "Jingle",
        "components": [ { "type": "AudioSource", "clip": "Sounds/Button", "volume": 1.5, "pitch": 0.5,
                          "loop": true, "playOnAwake": true, "priority": 12 } ] })");
    GameObject* jingle = instantiate("Prefabs/Jingle");
    ASSERT_TRUE(jingle);
    auto* s = jingle->getComponent<AudioSource>();
    ASSERT_TRUE(s && s->clip());
    EXPECT_EQ(s->clip()->name(), "Button");
    // The prefab asks for 1.5; volume is capped at 1.
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    EXPECT_FLOAT_EQ(s->pitch(), 0.5f);
    EXPECT_TRUE(s->loop());
    EXPECT_EQ(s->priority(), 12);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST_F(AudioSourceTest, ClipLoadsAskedForAsynchronouslyFinishOnALaterFrame) {
    testing_support::addToneClip("Sounds/Later", 0.25);
    struct Waiter : Component {};
    auto& waiter = GameObject::create("Waiter").addComponent<Waiter>();
    std::shared_ptr<const AudioClip> got;
    bool resumed = false;
    auto request = AudioClip::loadAsync("Sounds/Later");
    auto missing = AudioClip::loadAsync("Sounds/Nowhere");
    // The lambda captures nothing because its closure is a temporary that is gone once the routine
    // has been started. What the routine needs after its wait comes in as parameters, which live
    // in the coroutine's frame: the request by shared pointer, the flag by reference to a local
    // that outlasts the wait.
    waiter.startRoutine([](std::shared_ptr<AudioClipRequest> r, bool& resumed) -> Routine {
        co_await r->wait();
        resumed = true;
    }(request, resumed));
    // Even a clip already in memory is not delivered within the call, so callers can count on a
    // later frame.
    EXPECT_FALSE(request->isDone());
    frames(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(resumed);
    ASSERT_TRUE(request->clip());
    EXPECT_FLOAT_EQ(request->clip()->length(), 0.25f);
    // A missing clip also completes its request, with a null clip, so a waiting routine is not
    // left hanging.
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->clip());
}

TEST_F(AudioSourceTest, AClipOnItsWayIsWaitedForAndAnyOtherLoadOfItFailsUntilItArrives) {
    AssetStore& assets = AssetStore::current();
    assets.expectLater("Sounds/Music");
    assets.expectLater("Sounds/Nowhere");
    EXPECT_TRUE(Resources::isOnItsWay("Sounds/Music"));
    auto request = AudioClip::loadAsync("Sounds/Music");
    // The request neither completes nor fails while its asset is expected, however many frames
    // pass.
    frames(3);
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(Resources::load<AudioClip>("Sounds/Music"));
    // The one error comes from the direct load above; the waiting request adds none.
    EXPECT_EQ(log.count(LogLevel::Error), 1u);

    // Adding the asset ends the wait for this path only. The direct load that failed before must
    // not keep the request from finding the clip now.
    testing_support::addToneClip("Sounds/Music", 0.5);
    EXPECT_FALSE(Resources::isOnItsWay("Sounds/Music"));
    EXPECT_TRUE(Resources::isOnItsWay("Sounds/Nowhere"));
    frames(1);
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->clip());
    EXPECT_FLOAT_EQ(request->clip()->length(), 0.5f);
    // An asset the program holds already is never on its way.
    assets.expectLater("Sounds/Music");
    EXPECT_FALSE(Resources::isOnItsWay("Sounds/Music"));
}

TEST_F(AudioSourceTest, TheBackendCanOnlyChangeBeforeAnySoundExists) {
    AudioSystem& audio = engine().service<AudioSystem>();
    AudioListener::setVolume(0.25f);
    // The audio system takes ownership of the backend, so the gain is written to a variable the
    // test can read afterwards.
    struct Recording : NullAudioBackend {
        float* gain;
        explicit Recording(float* g) : gain(g) {}
        void setListenerGain(float g) override { *gain = g; }
    };
    // Starts at a value the listener's volume was not set to, so 0.25 can only come from a call
    // made during the switch.
    float gain = -1;
    EXPECT_TRUE(audio.useBackend(std::make_unique<Recording>(&gain)));
    EXPECT_FLOAT_EQ(gain, 0.25f);  // the listener's volume carries over
    source(1.0).play();
    EXPECT_FALSE(audio.useBackend(std::make_unique<NullAudioBackend>()));
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot change"));
}

}  // namespace
