/*
 * Checks how tweens and sequences end other than by running out: their target or owner is
 * destroyed, a callback kills them, or a setter or callback throws. The tests step the engine
 * frame by frame, do the disturbing thing part way, then look at handles, values, callback counts
 * and the error log. Destroying an object must end its tweens without a completion or an error,
 * while an exception must be logged and leave the other tweens running.
 */
#include <stdexcept>

#include "TweenFixture.h"
#include "engine/core/Component.h"

namespace {

using engine::Tweens;
using tween_test::linear;
using tween_test::makeTransform;
using tween_test::TweenTest;

// An opacity-like value on a component, tweened through getter and setter
// the way the UI wrappers do it.
class Fader : public engine::Component {
public:
    float alpha = 0;
    // Both lambdas hold this, so the tween must not run once the component is gone; owner(*this)
    // ties its life to the component's.
    engine::Tween fade(float to, float seconds) {
        return Tweens::to([this] { return alpha; }, [this](float a) { alpha = a; }, to, seconds).owner(*this);
    }
};

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedDiesQuietly) {
    engine::Transform& button = makeTransform("playOneBtn");
    bool completed = false;
    auto tween = Tweens::scale(button, 2.0f, 1.0f).onComplete([&] { completed = true; });
    seconds(0.5);
    engine::destroy(&button.gameObject());
    seconds(1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.alive());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

TEST_F(TweenTest, AValueTweenDiesWithItsOwner) {
    auto& fader = engine::GameObject::create("Panel").addComponent<Fader>();
    bool completed = false;
    auto tween = fader.fade(1, 1.0f).onComplete([&] { completed = true; });
    seconds(0.5);
    engine::destroy(&fader.gameObject());
    seconds(1);  // the setter would write into freed memory
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.alive());
}

TEST_F(TweenTest, ASequenceDiesWholeWhenAnyChildsTargetGoes) {
    auto& canvasGroup = engine::GameObject::create("Form").addComponent<Fader>();
    auto& panelCanvasGroup = engine::GameObject::create("Panel").addComponent<Fader>();
    int calls = 0;
    // The fades span 0 to 0.5 s and 0 to 1 s, so at 0.75 s the first is over and the second still
    // runs. The callback would be due at 1 s.
    auto sequence = Tweens::sequence()
                        .append(canvasGroup.fade(1, 0.5f))
                        .join(panelCanvasGroup.fade(1, 1.0f))
                        .appendCallback([&] { ++calls; })
                        .onComplete([&] { ++calls; });
    seconds(0.75);
    engine::destroy(&canvasGroup.gameObject());  // its tween has already finished
    seconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(sequence.alive());
    EXPECT_LT(panelCanvasGroup.alpha, 1.0f);
}

TEST_F(TweenTest, CompletingOrRestartingATweenOfADestroyedTargetDoesNothing) {
    auto& fader = engine::GameObject::create("Panel").addComponent<Fader>();
    bool completed = false;
    auto tween = fader.fade(1, 1.0f).onComplete([&] { completed = true; });
    auto sequence = Tweens::sequence().append(fader.fade(1, 1.0f)).onComplete([&] { completed = true; });
    seconds(0.5);
    engine::destroy(&fader.gameObject());
    frames(1);  // destroyed at the end of the frame, after the tweens ran
    // The handles outlive their tweens. Neither a restart nor a completing kill may reach the
    // setter or fire onComplete through them.
    tween.restart();
    sequence.restart();
    tween.kill(true);
    sequence.kill(true);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ASetterThatFailsInsideASequenceStopsTheSequenceQuietly) {
    int calls = 0;
    // The failing child comes first, so the joined setter, due in the same frame, would be counted
    // if the sequence went on after the exception.
    auto sequence = Tweens::sequence()
                        .append(Tweens::to([] { return 0.0f; },
                                           [](float) { throw std::runtime_error("no slider"); }, 1, 0.5f))
                        .join(Tweens::to([] { return 0.0f; }, [&](float) { ++calls; }, 1, 0.5f))
                        .appendCallback([&] { ++calls; })
                        .onComplete([&] { ++calls; });
    seconds(1);
    EXPECT_EQ(calls, 0) << "nothing after the failing child runs";
    EXPECT_FALSE(sequence.alive());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("tween setter failed: no slider"));
}

TEST_F(TweenTest, TweensKeepRunningWhileTheirObjectIsInactive) {
    // The main panel deactivates itself, then fades out; the fade still ends.
    auto& fader = engine::GameObject::create("MainPanel").addComponent<Fader>();
    engine::Transform& form = makeTransform("Form");
    bool completed = false;
    // The returned handles are dropped at once; the tweens run on without them.
    fader.fade(1, 0.5f).onComplete([&] { completed = true; });
    Tweens::scale(form, 0.0f, 0.5f);
    fader.gameObject().setActive(false);
    form.gameObject().setActive(false);
    seconds(0.5);
    EXPECT_TRUE(completed);
    EXPECT_EQ(form.localScale(), (engine::Vec3{0, 0, 0}));
}

TEST_F(TweenTest, CompletionCallbacksMayKillAndMakeTweens) {
    float a = 0, b = 0, c = 0;
    bool bCompleted = false;
    // Declared ahead of the tweens because the callback captures the handles by reference. It runs
    // in a later frame, when both have been assigned.
    engine::Tween tweenA, tweenB;
    tweenB = linear(b, 1, 1.0f).onComplete([&] { bCompleted = true; });
    tweenA = linear(a, 1, 0.5f).onComplete([&] {
        // tweenA is already completing, so this must not enter its onComplete a second time.
        tweenA.kill(true);
        tweenB.kill();
        linear(c, 1, 0.5f);
    });
    seconds(0.5);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FALSE(tweenA.alive());
    EXPECT_FALSE(tweenB.alive());
    EXPECT_EQ(c, 0.0f);
    seconds(1);
    // 0.5 is 30 steps of 1/60: tweenB had taken its step in the very frame in which tweenA's
    // callback killed it. One step fewer would give 0.4833.
    EXPECT_NEAR(b, 0.5f, 1e-5) << "killed where it was";
    EXPECT_FALSE(bCompleted);
    EXPECT_EQ(c, 1.0f);
}

TEST_F(TweenTest, KillingTheSequenceFromAChildsCallbackStopsTheRestOfIt) {
    int calls = 0;
    // A named handle, so that the callback has something to kill. Both callbacks sit at time 0, so
    // the second would follow in the same pass if the kill did not stop it.
    engine::Sequence sequence = Tweens::sequence();
    sequence
        .appendCallback([&] {
            ++calls;
            sequence.kill();
        })
        .appendCallback([&] { ++calls; })
        .onComplete([&] { ++calls; });
    seconds(0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillWithCompleteFromItsOwnUpdateFinishesOnceTheUpdateIsOver) {
    float value = 0;
    int completions = 0;
    engine::Tween tween;
    tween = linear(value, 1, 1.0f).onUpdate([&] { tween.kill(true); }).onComplete([&] { ++completions; });
    // One linear step gives only 1/60; the value of 1 below comes from the completing kill,
    // carried out after onUpdate returns.
    frames(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.alive());
}

TEST_F(TweenTest, FailingCallbacksAreLoggedAndThePassGoesOn) {
    auto& panel = engine::GameObject::create("ShopPanel").addComponent<Fader>();
    float next = 0, badSetter = 0;
    bool nextCompleted = false;
    panel.fade(1, 0.5f).onComplete([] { throw std::runtime_error("no coins"); });
    linear(next, 1, 0.5f).onComplete([&] { nextCompleted = true; });
    Tweens::to([] { return 0.0f; },
               [&](float v) {
                   // The value grows by 1/30 a frame: frame 7 stores 0.2333, frame 8 offers 0.2667
                   // and throws. Were the tween kept alive, frames 8 to 30 would log 23 errors
                   // instead of one.
                   if (v > 0.25f) throw std::runtime_error("no image");
                   badSetter = v;
               },
               1, 0.5f)
        .ease(engine::Ease::Linear);
    seconds(1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "tween onComplete failed: no coins"));
    EXPECT_TRUE(log.contains("ShopPanel (")) << "named after its owner";
    EXPECT_TRUE(nextCompleted);
    EXPECT_EQ(panel.alpha, 1.0f);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2u)
        << "a failing setter is reported once and its tween killed";
    EXPECT_LE(badSetter, 0.25f);
}

}  // namespace
