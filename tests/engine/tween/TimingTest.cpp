/*
 * Pins down when tweens step, loop, pause and complete, counted in frames of 1/60 s. A tween takes
 * its first step in the frame after the one it was made in, and steps run between the updates and
 * the late updates. Further tests cover the time scale, loops, control by identifier, tweens kept
 * after their end, and completing kills. The last part starts a tween from a service's phase hook
 * instead of from a component or a test body.
 */
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace {

using engine::Tweens;
using tween_test::linear;
using tween_test::TweenTest;

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScaleWhileGameTimeOnesFollowIt) {
    float fade = 0, slow = 0;
    bool fadeDone = false, slowDone = false;
    linear(fade, 1, 0.3f).unscaled().onComplete([&] { fadeDone = true; });
    linear(slow, 1, 0.5f).onComplete([&] { slowDone = true; });
    // Set after both tweens were made, so the scale has to be read as they run and not when they
    // are created.
    engine::Time::setTimeScale(0.01f);

    seconds(0.3);
    EXPECT_TRUE(fadeDone);
    EXPECT_EQ(fade, 1.0f);
    // 0.3 s of real time is 0.003 s of game time, and 0.003 / 0.5 = 0.006.
    EXPECT_NEAR(slow, 0.006f, 1e-4);

    seconds(49.6);
    EXPECT_FALSE(slowDone) << "49.9 s of real time is 0.499 s of game time";
    // 50.1 s of real time gives 0.501 s of game time, just past the duration.
    seconds(0.2);
    EXPECT_TRUE(slowDone);
    EXPECT_EQ(slow, 1.0f);
}

// Records the tweened value as the frame's updates and late updates see it,
// and starts a tween in its first update.
class Watcher : public engine::Component {
public:
    float value = 0;
    std::vector<float> inUpdate, inLateUpdate;

protected:
    void update() override {
        // inUpdate is empty only in the first update, so a single tween is made. The push has to
        // come after this test.
        if (inUpdate.empty()) tween_test::linear(value, 1, 0.5f);
        inUpdate.push_back(value);
    }
    void lateUpdate() override { inLateUpdate.push_back(value); }
};

TEST_F(TweenTest, ATweenMadeInAnUpdateFirstStepsInTheNextFrameBeforeTheLateUpdates) {
    auto& watcher = engine::GameObject::create("Watcher").addComponent<Watcher>();
    frames(1);
    EXPECT_EQ(watcher.value, 0.0f) << "made during the frame: no step in it";
    // In this second frame the update still sees 0; the tween then steps by 1/30, and the late
    // update reads the result.
    frames(1);
    ASSERT_EQ(watcher.inUpdate.size(), 2u);
    EXPECT_EQ(watcher.inUpdate[1], 0.0f);
    EXPECT_NEAR(watcher.inLateUpdate[1], 1.0f / 30, 1e-6) << "the late update sees this frame's step";
    // 31 frames in all: the one the tween was made in, and its 30 steps.
    frames(29);
    EXPECT_EQ(watcher.value, 1.0f) << "ends 0.5 s after the frame it was made in";
}

TEST_F(TweenTest, ATweenMadeByACompletionCallbackWaitsForTheNextFrame) {
    float first = 0, second = 0;
    linear(first, 1, 0.5f).onComplete([&] { linear(second, 1, 0.5f); });
    seconds(0.5);
    EXPECT_EQ(first, 1.0f);
    EXPECT_EQ(second, 0.0f);
    frames(1);
    EXPECT_NEAR(second, 1.0f / 30, 1e-6);
}

TEST_F(TweenTest, YoyoLoopsPlayEveryOtherLoopBackwards) {
    float value = 0;
    auto tween = linear(value, 10, 1.0f).loops(engine::kEndlessLoops, engine::LoopType::Yoyo);
    // Half way back in the second loop. At 1.75 s the value is 2.5 going down, and at 2.25 s it is
    // 2.5 again, going up in the third loop.
    seconds(1.5);
    EXPECT_NEAR(value, 5, 1e-4);
    seconds(0.25);
    EXPECT_NEAR(value, 2.5, 1e-4) << "still on the way back";
    seconds(0.5);
    EXPECT_NEAR(value, 2.5, 1e-4) << "forward again";
    EXPECT_TRUE(tween.isPlaying());
}

TEST_F(TweenTest, FiniteLoopsEndOnTheLastLoopsEnd) {
    struct Case {
        engine::LoopType type;
        float atOneAndAHalf;
        float atEnd;
    };
    // Both types give 5 at 1.5 s, since the middle of a loop is the same in either direction. Only
    // the end tells them apart: 10 after a restart, 0 after a yoyo.
    for (const Case& c : {Case{engine::LoopType::Restart, 5, 10}, Case{engine::LoopType::Yoyo, 5, 0}}) {
        float value = 0;
        int completions = 0;
        auto tween = linear(value, 10, 1.0f).loops(2, c.type).onComplete([&] { ++completions; });
        seconds(1.5);
        EXPECT_NEAR(value, c.atOneAndAHalf, 1e-4);
        EXPECT_EQ(completions, 0);
        seconds(0.5);
        EXPECT_EQ(value, c.atEnd);
        EXPECT_EQ(completions, 1);
        // value goes out of scope with this pass of the loop, so the tween that writes to it has
        // to be dead by now.
        EXPECT_FALSE(tween.alive());
    }
}

TEST_F(TweenTest, PausingAnIdentifierHoldsOnlyItsTweensUntilPlayed) {
    float pulseA = 0, pulseB = 0, other = 0;
    linear(pulseA, 1, 1.0f).id("btnAnime");
    // The identifier is set on the sequence, not on its child, so pulseB stops only because its
    // sequence does.
    engine::Tweens::sequence().append(linear(pulseB, 1, 1.0f)).id("btnAnime");
    linear(other, 1, 1.0f).id("FDGameobject");
    seconds(0.25);

    Tweens::pause("btnAnime");
    seconds(0.25);
    EXPECT_NEAR(pulseA, 0.25f, 1e-5);
    EXPECT_NEAR(pulseB, 0.25f, 1e-5);
    EXPECT_NEAR(other, 0.5f, 1e-5);

    Tweens::play("btnAnime");
    seconds(0.25);
    EXPECT_NEAR(pulseA, 0.5f, 1e-5);
    EXPECT_NEAR(pulseB, 0.5f, 1e-5);

    Tweens::kill("btnAnime");
    // Of the 60 frames, other has run through all of them; the pulses missed 15 while paused and
    // 15 after the kill.
    seconds(0.25);
    EXPECT_NEAR(pulseA, 0.5f, 1e-5);
    EXPECT_NEAR(other, 1.0f, 1e-5);
}

TEST_F(TweenTest, AKeptTweenStaysAtItsEndAndCanBeRestarted) {
    float value = 0;
    int updates = 0, completions = 0;
    auto tween = linear(value, 1, 0.5f).autoKill(false).onUpdate([&] { ++updates; }).onComplete([&] {
        ++completions;
    });
    seconds(1);
    EXPECT_TRUE(tween.alive());
    EXPECT_TRUE(tween.isComplete());
    EXPECT_EQ(value, 1.0f);
    // 60 frames have passed, but a tween resting at its end no longer updates.
    EXPECT_EQ(updates, 30);

    tween.pause();
    tween.restart();
    EXPECT_EQ(value, 0.0f) << "rewinds to the start value it read";
    seconds(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-5) << "and plays, even if paused";
    seconds(0.25);
    EXPECT_EQ(completions, 2);

    // completions keeps its 2 from above, so a sum of 2 means that neither callback fired again.
    updates = 0;
    tween.kill(true);
    EXPECT_EQ(updates + completions, 2) << "already at its end: nothing fires again";
    EXPECT_FALSE(tween.alive());
}

TEST_F(TweenTest, ACallbackMayReplaceItself) {
    float value = 0;
    std::vector<int> fired;
    engine::Tween tween;
    // The callback replaces itself while it is still running. The new one takes over from the next
    // completion and does not join the old one, so the restart records 2 alone.
    tween = linear(value, 1, 0.5f).autoKill(false).onComplete([&] {
        fired.push_back(1);
        tween.onComplete([&] { fired.push_back(2); });
    });
    seconds(0.5);
    tween.restart();
    seconds(0.5);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndFiresOnCompleteOnce) {
    float value = 0, endless = 0;
    int completions = 0, endlessCompletions = 0;
    auto tween = linear(value, 1, 1.0f).loops(3, engine::LoopType::Yoyo).onComplete([&] { ++completions; });
    auto forever =
        linear(endless, 1, 1.0f).loops(engine::kEndlessLoops).onComplete([&] { ++endlessCompletions; });
    seconds(0.25);

    tween.kill(true);
    // An endless loop has no end value to jump to, so this completes without moving the value.
    forever.kill(true);
    EXPECT_EQ(value, 1.0f) << "the third loop of a yoyo ends at the end value";
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(endless, 0.25f, 1e-5) << "an endless loop stays where it is";
    EXPECT_EQ(endlessCompletions, 1);
    EXPECT_FALSE(tween.alive());
    seconds(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(endless, 0.25f, 1e-5);
}

}  // namespace

namespace {

// A subsystem that reacts to input by starting a tween, as a button's click
// handler in the UI's event pass does.
class ClickService : public engine::EngineService {
public:
    ClickService() : EngineService(engine::FramePhase::PointerEvents) {}
    float value = 0;
    void onPhase() override {
        // The hook runs in every frame; the flag keeps it to a single tween.
        if (!clicked_) linear(value, 1, 0.5f);
        clicked_ = true;
    }

private:
    bool clicked_ = false;
};

// Does nothing in its phase; it is here to stand behind ClickService in the same pass.
class AudioService : public engine::EngineService {
public:
    AudioService() : EngineService(engine::FramePhase::PointerEvents) {}
};

TEST_F(TweenTest, TheFirstTweenMayBeMadeInsideAnotherSubsystemsPass) {
    auto& clicks = engine().service<ClickService>();
    engine().service<AudioService>();  // a hook still to run after the click
    // One frame for the click, then the 30 steps of the 0.5 s tween.
    frames(31);
    EXPECT_EQ(clicks.value, 1.0f);
}

}  // namespace
