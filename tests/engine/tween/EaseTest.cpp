/*
 * Runs each curve of a table through a one-second tween from 0 to 1, compares the value at a
 * quarter and at three quarters, then checks the exact end. A separate test covers tweens and
 * sequences that are given no ease.
 */
#include "TweenFixture.h"

namespace {

using engine::Ease;

struct EaseCase {
    Ease ease;
    const char* name;
    float atQuarter;
    float atThreeQuarters;
};

// Values worked out by hand from the curves' definitions.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.75f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.9375f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.9375f},
    {Ease::OutCirc, "OutCirc", 0.6614378f, 0.9682458f},
    {Ease::OutQuint, "OutQuint", 0.7626953f, 0.9990234f},
    {Ease::OutBounce, "OutBounce", 0.47265625f, 0.97265625f},
    {Ease::InOutBack, "InOutBack", -0.0996818f, 1.0996818f},
};

using tween_test::linear;

class EaseTest : public tween_test::TweenTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseTest, FollowsItsCurveAndEndsExactlyAtTheEndAfterItsDuration) {
    const EaseCase& c = GetParam();
    float value = 0;
    int completions = 0;
    linear(value, 1, 1.0f).ease(c.ease).onComplete([&] { ++completions; });

    seconds(0.25);
    EXPECT_NEAR(value, c.atQuarter, 1e-5);
    seconds(0.5);
    EXPECT_NEAR(value, c.atThreeQuarters, 1e-5);
    // The 15 and 30 frames above make 45, so 14 more stop at frame 59 of 60.
    frames(14);
    EXPECT_EQ(completions, 0) << "one frame before its duration";
    frames(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    frames(10);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using EaseDefaults = tween_test::TweenTest;

TEST_F(EaseDefaults, TweensUseOutQuadAndSequencesLinear) {
    float plain = 0, inSequence = 0;
    // No ease is set here, so 1 - 0.75 * 0.75 = 0.4375 has to come from the default.
    engine::Tweens::to([&] { return plain; }, [&](float v) { plain = v; }, 1, 1.0f);
    // The child is linear itself, so a curve on the sequence would show as a value other than
    // 0.25.
    engine::Tweens::sequence().append(linear(inSequence, 1, 1.0f));
    seconds(0.25);
    EXPECT_NEAR(plain, 0.4375f, 1e-5);
    EXPECT_NEAR(inSequence, 0.25f, 1e-5);
}

}  // namespace
