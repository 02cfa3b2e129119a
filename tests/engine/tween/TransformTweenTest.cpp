/*
 * Checks the tweens that act on a transform, namely rotation, punch, local and world moves, and
 * the counter that hands out whole numbers. Each test sets a start pose that differs from the
 * default where that matters, runs part of the tween, and compares the pose with a value worked
 * out by proportion. Angles are compared round the circle, because a rotation may read back as 0
 * or as nearly 360.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "TweenFixture.h"

namespace {

using engine::Ease;
using engine::Tweens;
using engine::Vec3;
using tween_test::makeTransform;
using tween_test::TweenTest;

// Distance between two angles in degrees, the short way round.
float angleBetween(float a, float b) {
    // For 350 and 10 the difference is 340, and the smaller of 340 and 20 is the distance, 20.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST_F(TweenTest, RotateToTakesTheShortestWay) {
    engine::Transform& t = makeTransform();
    t.setLocalEulerAngles({0, 0, 350});
    // The short way is 20 degrees up through 0, so a quarter of it lands on 355. The long way
    // would go down to 265.
    Tweens::rotate(t, {0, 0, 10}, 1.0f).ease(Ease::Linear);
    seconds(0.25);
    EXPECT_LT(angleBetween(t.localEulerAngles().z, 355), 0.01f);
    seconds(0.25);
    EXPECT_LT(angleBetween(t.localEulerAngles().z, 0), 0.01f) << "through 0, not through 180";
    seconds(0.5);
    EXPECT_LT(angleBetween(t.localEulerAngles().z, 10), 0.01f);
}

TEST_F(TweenTest, RotateByTurnsAnyAmountAboutTheObjectsOwnAxis) {
    // The prize wheel: 4 whole turns plus the way to sector 3 (at 90 degrees),
    // clockwise from 30 degrees.
    engine::Transform& wheel = makeTransform("turnTable");
    wheel.setLocalEulerAngles({0, 0, 30});
    int updates = 0;
    // The turn is -1740 degrees. From 30 that ends at -1710, which is 90 after adding five whole
    // turns; half way it is -870.
    Tweens::rotateBy(wheel, {0, 0, -(360.0f * 4 + 360 - 90 + 30)}, 4).ease(Ease::InOutCubic).onUpdate([&] {
        ++updates;
    });
    seconds(2);
    EXPECT_LT(angleBetween(wheel.localEulerAngles().z, 30 - 870), 0.05f) << "half way by the in-out curve";
    seconds(2);
    EXPECT_LT(angleBetween(wheel.localEulerAngles().z, 90), 0.05f);
    EXPECT_EQ(updates, 240);
}

TEST_F(TweenTest, PunchScaleShakesAroundTheStartAndComesBackToIt) {
    struct Case {
        float elasticity;
        bool swingsBelow;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        engine::Transform& tile = makeTransform("Hexa");
        // Starting from 2 tells a return to the start apart from a return to a scale of 1.
        tile.setLocalScale({2, 2, 2});
        Tweens::punchScale(tile, {0.5f, 0.5f, 0.5f}, 1.0f, 3, c.elasticity).ease(Ease::Linear);
        std::vector<float> seen;
        for (int i = 0; i < 60; ++i) {
            frames(1);
            seen.push_back(tile.localScale().x);
        }
        EXPECT_GT(*std::max_element(seen.begin(), seen.end()), 2.3f);
        EXPECT_EQ(*std::min_element(seen.begin(), seen.end()) < 1.95f, c.swingsBelow);
        // A full swing of 0.5 below 2 gives the floor of 1.5. Without elasticity the scale must
        // never drop under its start.
        EXPECT_GE(*std::min_element(seen.begin(), seen.end()), c.swingsBelow ? 1.5f : 2.0f);
        EXPECT_EQ(tile.localScale(), (Vec3{2, 2, 2}));
    }
}

TEST_F(TweenTest, SingleAxisMovesLeaveTheOtherAxesToOthers) {
    engine::Transform& form = makeTransform("Form");
    form.setLocalPosition({5, 0, 7});
    // Two tweens share one position. Each may write only its own axis, or the later one would undo
    // the other's step; z belongs to neither and keeps its 7.
    Tweens::localMove(form, engine::Axis::Y, -1100, 0.5f).ease(Ease::OutQuint);
    Tweens::localMove(form, engine::Axis::X, 15, 0.5f).ease(Ease::Linear);
    seconds(0.25);
    EXPECT_NEAR(form.localPosition().x, 10, 1e-3);
    // OutQuint at half time is 1 - 0.03125 = 0.96875, which puts y at -1065.625.
    EXPECT_NEAR(form.localPosition().y, -1100 * (1 - std::pow(0.5f, 5)), 1e-2);
    EXPECT_EQ(form.localPosition().z, 7);
    seconds(0.25);
    EXPECT_EQ(form.localPosition(), (Vec3{15, -1100, 7}));
}

TEST_F(TweenTest, WorldMovesReachTheWorldTargetUnderAMovedParent) {
    engine::GameObject& parent = engine::GameObject::create("Canvas");
    parent.transform().setLocalPosition({100, 20, 0});
    parent.transform().setLocalScale({2, 2, 2});
    engine::GameObject& bag = engine::GameObject::create("FDBtn", &parent);
    Tweens::move(bag.transform(), {40, -30, 0}, 1.0f);
    Tweens::move(makeTransform("Customer"), engine::Axis::Y, 50, 1.0f);
    seconds(1);
    EXPECT_NEAR(bag.transform().position().x, 40, 1e-3);
    EXPECT_NEAR(bag.transform().position().y, -30, 1e-3);
    // The parent's offset and scale are taken out of the world target: (40 - 100) / 2 = -30.
    EXPECT_NEAR(bag.transform().localPosition().x, -30, 1e-3);
    EXPECT_EQ(engine::GameObject::find("Customer")->transform().position(), (Vec3{0, 50, 0}));
}

TEST_F(TweenTest, CounterWritesWholeNumbers) {
    std::vector<int> shown;
    // Start and end are equal, yet the setter is still called in each of the 60 frames, as the
    // last check counts.
    engine::Tweens::counter(19, 19, 1.0f, [&](int v) { shown.push_back(v); });
    int counted = -1;
    engine::Tweens::counter(0, 7, 1.0f, [&](int v) { counted = v; }).ease(Ease::Linear);
    seconds(0.25);
    EXPECT_EQ(counted, 2) << "1.75 rounds up";
    seconds(0.5);
    EXPECT_EQ(counted, 5) << "5.25 rounds down";
    seconds(0.25);
    EXPECT_EQ(counted, 7);
    EXPECT_EQ(shown, std::vector<int>(60, 19));
}

}  // namespace
