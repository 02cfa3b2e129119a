/*
 * Checks how a sequence lays its children out on one timeline and plays that timeline: forwards,
 * in loops, backwards, or straight to its end. Most tests build a sequence of linear tweens, so
 * that the expected value at a given time is plain proportion, and count callbacks to see which
 * points of the timeline were crossed. The last test covers children that a sequence will not
 * take.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace {

using engine::LoopType;
using engine::Tweens;
using tween_test::linear;
using tween_test::makeTransform;
using tween_test::TweenTest;

TEST_F(TweenTest, SequencePlacesChildrenByAppendJoinInsertAndIntervals) {
    float x = 0, y = 0, z = 0, early = 0;
    std::vector<std::string> events;
    // On the timeline x runs from 0 to 1 s, y from 0 to 0.5, z from 0.25 to 0.75 and early from 0
    // to 0.5. The interval follows the append that ends at 1 s, so the callback sits at 1.5 s.
    Tweens::sequence()
        .append(linear(x, 1, 1.0f))
        .join(linear(y, 1, 0.5f))
        .insert(0.25f, linear(z, 1, 0.5f))
        .insert(-1, linear(early, 1, 0.5f))
        .appendInterval(0.5f)
        .appendCallback([&] { events.push_back("callback"); })
        .onComplete([&] { events.push_back("complete"); });

    seconds(0.25);
    EXPECT_NEAR(x, 0.25f, 1e-5);
    EXPECT_NEAR(y, 0.5f, 1e-5) << "joined: starts with the append before it";
    EXPECT_NEAR(z, 0.0f, 1e-5) << "inserted at 0.25 s";
    EXPECT_NEAR(early, 0.5f, 1e-5) << "inserted before the start: at the start";
    seconds(0.25);
    EXPECT_EQ(y, 1.0f);
    EXPECT_NEAR(z, 0.5f, 1e-5);
    seconds(0.5);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(z, 1.0f);
    // 60 frames have passed; 27 more stop at 1.45 s, three frames short of the callback.
    seconds(0.45);
    EXPECT_TRUE(events.empty()) << "the interval runs to 1.5 s";
    seconds(0.05);
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(TweenTest, AppendedTweensOfOneValueStartWhereThePreviousEnded) {
    // The panel's pop-in: 1.5 in 0.1 s, 0.8 in 0.12 s, 1.0 in 0.1 s.
    engine::Transform& form = makeTransform("Form");
    bool done = false;
    Tweens::sequence()
        .append(Tweens::scale(form, 1.5f, 0.1f).ease(engine::Ease::Linear))
        .append(Tweens::scale(form, 0.8f, 0.12f).ease(engine::Ease::Linear))
        .append(Tweens::scale(form, 1.0f, 0.1f).ease(engine::Ease::Linear))
        .unscaled()
        .onComplete([&] { done = true; });
    // At this scale, game time would barely move in 20 frames, so the values below hold only if
    // the whole sequence runs on real time.
    engine::Time::setTimeScale(0.01f);

    // 0.05 s is half of the first child: 1 + 0.5 * 0.5 = 1.25.
    frames(3);
    EXPECT_NEAR(form.localScale().x, 1.25f, 1e-4);
    frames(6);  // 0.15 s: 0.05 s into the second
    // The second child starts from 1.5, which the form reaches only when the first has ended. A
    // start value read when the sequence was built would be 1, and the scale would jump.
    EXPECT_NEAR(form.localScale().x, 1.5f - 0.7f * (0.05f / 0.12f), 1e-4);
    // The children add up to 0.32 s. Frame 19 is at 0.3167 s, just before the end, and frame 20 at
    // 0.3333 s, past it.
    frames(10);  // 0.3167 s
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(form.localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(TweenTest, YoyoSequenceRunsItsChildrenBackwardsInReverseOrder) {
    float value = 0;
    int calls = 0;
    Tweens::sequence()
        .append(linear(value, 10, 1.0f))
        .appendCallback([&] { ++calls; })
        .append(linear(value, 20, 1.0f))
        .loops(engine::kEndlessLoops, LoopType::Yoyo);
    // Quarter-second frames, so that one frame crosses from one child to the other.
    for (int frame = 1; frame <= 22; ++frame) {
        engine().tick(0.25);
        const double t = frame * 0.25;
        // Position within the 2 s of content: up, down, then up again. At t = 3.5 it is 0.5, so
        // the value is 5, back inside the first child. The callback at 1 s is crossed forwards at
        // t = 1 and t = 5, and backwards at t = 3, where it stays silent.
        const double content = t <= 2 ? t : t <= 4 ? 4 - t : t - 4;
        EXPECT_NEAR(value, 10 * content, 1e-4) << "at " << t << " s";
        EXPECT_EQ(calls, t < 1 ? 0 : t < 5 ? 1 : 2) << "at " << t << " s: only forward loops fire callbacks";
    }
}

TEST_F(TweenTest, RestartingSequenceRewindsAndFiresItsCallbacksEveryLoop) {
    float value = 0;
    int starts = 0, ends = 0, completions = 0;
    auto sequence = Tweens::sequence()
                        .appendCallback([&] { ++starts; })
                        .append(linear(value, 1, 0.5f))
                        .appendCallback([&] { ++ends; })
                        .loops(3)
                        .onComplete([&] { ++completions; });
    // The first loop ends at 0.5 s, firing the end callback and then the start callback of the
    // second loop, which is half done at 0.75 s.
    seconds(0.75);
    EXPECT_NEAR(value, 0.5f, 1e-4) << "rewound to 0 at the loop";
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1);
    seconds(0.75);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(sequence.alive());
}

TEST_F(TweenTest, ALoopFarShorterThanAFrameRunsABoundedNumberOfTimesPerFrame) {
    float value = 0;
    int calls = 0;
    // A frame of 1/60 s holds about 333 loops of 0.00005 s. Half of them run forwards, so without
    // a bound some 167 calls would come in each frame.
    Tweens::sequence()
        .append(linear(value, 1, 0.00005f))
        .appendCallback([&] { ++calls; })
        .loops(engine::kEndlessLoops, LoopType::Yoyo);
    frames(1);
    EXPECT_GE(calls, 1);
    EXPECT_LE(calls, 51) << "about 333 loops crossed, the rest skipped";
    frames(1);
    EXPECT_LE(calls, 102);
}

TEST_F(TweenTest, ChildrenWithEndlessLoopsKeepLoopingInsideASequence) {
    // The lucky-bag icon: a yoyo pulse joined by a restarting full turn.
    engine::Transform& icon = makeTransform("Icon");
    auto sequence = Tweens::sequence()
                        .append(Tweens::scale(icon, 1.15f, 0.25f)
                                    .ease(engine::Ease::Linear)
                                    .loops(engine::kEndlessLoops, LoopType::Yoyo))
                        .join(Tweens::rotateBy(icon, {0, 0, 360}, 5)
                                  .ease(engine::Ease::Linear)
                                  .loops(engine::kEndlessLoops))
                        .unscaled()
                        .id("FDGameobject");
    // The pulse is 0.6 of the way back, 1.15 - 0.15 * 0.6 = 1.06, and the turn is at 360 * 2.4 / 5
    // = 172.8. Five more seconds add one whole turn and leave the angle as it was.
    seconds(2.4);
    EXPECT_NEAR(icon.localScale().x, 1.06f, 1e-4) << "0.15 s back into its tenth loop";
    EXPECT_NEAR(icon.localEulerAngles().z, 172.8f, 0.05);
    seconds(5);
    EXPECT_NEAR(icon.localEulerAngles().z, 172.8f, 0.05) << "restarted after its turn";
    EXPECT_TRUE(sequence.isPlaying());
}

TEST_F(TweenTest, KillWithCompleteRunsASequenceToItsEndWithItsCallbacks) {
    float a = 0, b = 0;
    int calls = 0;
    auto sequence = Tweens::sequence()
                        .append(linear(a, 1, 1.0f))
                        .appendCallback([&] { ++calls; })
                        .append(linear(b, 1, 1.0f));
    seconds(0.5);
    // The kill comes before the second child has started, yet b must reach its end and the
    // callback between the two must fire on the way.
    sequence.kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, SequencesRefuseChildrenThatAlreadyPlayedOrBelongElsewhere) {
    float played = 0, shared = 0, late = 0;
    auto alreadyPlaying = linear(played, 1, 1.0f);
    auto child = linear(shared, 1, 1.0f);
    auto first = Tweens::sequence().append(child);
    seconds(0.25);

    // Three appends are refused, with one error each: a tween that has played, a child that
    // already has a sequence, and, on the next line, a new child for a sequence that is under way.
    Tweens::sequence().append(alreadyPlaying).append(child);
    first.append(linear(late, 1, 1.0f));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 3u);
    seconds(0.25);
    EXPECT_NEAR(played, 0.5f, 1e-5) << "a refused tween plays on its own";
    // A second driver would have moved shared ahead of the 0.5 s that have passed.
    EXPECT_NEAR(shared, 0.5f, 1e-5) << "still driven by the first sequence only";
    EXPECT_NEAR(late, 0.25f, 1e-5);
    EXPECT_TRUE(first.isPlaying());
}

}  // namespace
