/*
 * Runs tweens on UI components through simulated time and checks their values and completion
 * callbacks, on real and on scaled time and when the target is destroyed halfway.
 */
#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {

class UiTweensTest : public testing_support::UiTest {};

// A panel held by the pause screen: its fade-in runs on real time, its
// fade-out on game time, a hundred times slower.
TEST_F(UiTweensTest, UnscaledFadeKeepsRealTimeWhileGameTimeFadeFollowsTheScale) {
    GameObject& panel = makeBox("Panel", makeCanvas().gameObject(), {0, 0}, {100, 100});
    auto& group = panel.addComponent<CanvasGroup>();
    auto& image = *panel.getComponent<Image>();
    group.alpha = 0;
    Time::setTimeScale(0.01f);
    bool faded = false, hidden = false;
    UiTweens::fade(group, 1, 0.3f).unscaled().onComplete([&] { faded = true; });
    UiTweens::fade(image, 0, 0.5f).onComplete([&] { hidden = true; });
    run(0.3 + 1.0 / 60);
    EXPECT_TRUE(faded);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    // About 49.32 s have now passed, or 0.493 s of game time, just short of the 0.5 s fade. The
    // next run brings it to 0.504 s.
    run(49.0);
    EXPECT_FALSE(hidden);
    EXPECT_GT(image.color.a, 0);
    run(1.05);
    EXPECT_TRUE(hidden);
    EXPECT_FLOAT_EQ(image.color.a, 0);
    EXPECT_FLOAT_EQ(image.effectiveAlpha(), 0);
}

TEST_F(UiTweensTest, SliderTweenEndsOnItsValueAndDiesWithTheSlider) {
    GameObject& bar = makeBox("Bar", makeCanvas().gameObject(), {0, 0}, {400, 40});
    auto& slider = bar.addComponent<Slider>();
    bool done = false;
    UiTweens::value(slider, 0.75f, 0.5f).ease(Ease::Linear).onComplete([&] { done = true; });
    run(0.25);
    // Halfway through a linear tween from 0 the slider is at half of 0.75.
    EXPECT_NEAR(slider.value(), 0.375f, 0.01f);
    // Destroyed in mid-tween: the callback must stay silent and nothing may be logged as an error.
    destroy(&bar);
    run(1.0);
    EXPECT_FALSE(done);
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

}  // namespace
