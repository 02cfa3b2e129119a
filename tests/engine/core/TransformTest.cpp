// World poses are kept between reads: every change above a transform must
// still reach it.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class TransformTest : public testing_support::EngineTest {};

// The tolerance is absolute, because turns of 90 degrees leave tiny residues where the exact
// answer is 0.
void expectNear(Vec3 actual, Vec3 wanted) {
    EXPECT_NEAR(actual.x, wanted.x, 1e-4f);
    EXPECT_NEAR(actual.y, wanted.y, 1e-4f);
    EXPECT_NEAR(actual.z, wanted.z, 1e-4f);
}

TEST_F(TransformTest, ChangesAboveAReadPoseReachIt) {
    GameObject& parent = GameObject::create("Parent");
    GameObject& child = GameObject::create("Child", &parent);
    child.transform().setLocalPosition({1, 0, 0});
    // This read matters: it gives the child a kept world pose, which each later change must make
    // stale.
    expectNear(child.transform().position(), {1, 0, 0});

    parent.transform().setLocalPosition({0, 2, 0});
    expectNear(child.transform().position(), {1, 2, 0});
    parent.transform().setLocalScale({3, 3, 3});
    expectNear(child.transform().position(), {3, 2, 0});
    // Scale comes first, then rotation, then position: (1, 0, 0) grows to (3, 0, 0), turns to (0,
    // 3, 0) and moves by (0, 2, 0) to (0, 5, 0).
    parent.transform().setLocalEulerAngles({0, 0, 90});
    expectNear(child.transform().position(), {0, 5, 0});
    parent.transform().rotate({0, 0, 90});
    expectNear(child.transform().position(), {-3, 2, 0});
    // The step lands in the child's local position, now (2, 0, 0), so the parent's scale and its
    // 180 degrees apply to it: x = -(2 * 3) = -6.
    child.transform().translate({1, 0, 0});
    expectNear(child.transform().position(), {-6, 2, 0});
    expectNear(child.transform().lossyScale(), {3, 3, 3});
}

TEST_F(TransformTest, ANewParentMovesTheWorldPoseUnlessItStays) {
    GameObject& a = GameObject::create("A");
    GameObject& b = GameObject::create("B");
    b.transform().setLocalPosition({10, 0, 0});
    GameObject& child = GameObject::create("Child", &a);
    child.transform().setLocalPosition({1, 0, 0});
    expectNear(child.transform().position(), {1, 0, 0});

    // Passing false keeps the local position: b's 10 plus the child's 1 gives 11.
    child.setParent(&b, false);
    expectNear(child.transform().position(), {11, 0, 0});
    // Passing true keeps the world pose, so the local x is rewritten from 1 to 11, a being at the
    // origin.
    child.setParent(&a, true);
    expectNear(child.transform().position(), {11, 0, 0});
    expectNear(child.transform().localPosition(), {11, 0, 0});
    child.setParent(nullptr, false);
    expectNear(child.transform().position(), {11, 0, 0});
}

TEST_F(TransformTest, ATreeBuiltDetachedTakesItsPlaceWhenAttached) {
    // Poses read while a tree is still being built (as the asset loader
    // builds it) are not kept once its parts join.
    auto holder = GameObject::makeDetached("Holder");
    holder->transform().setLocalPosition({5, 0, 0});
    auto part = GameObject::makeDetached("Part");
    part->transform().setLocalPosition({1, 0, 0});
    expectNear(part->transform().position(), {1, 0, 0});
    GameObject& p = GameObject::attach(std::move(part), holder.get());
    expectNear(p.transform().position(), {6, 0, 0});
    GameObject& anchor = GameObject::create("Anchor");
    anchor.transform().setLocalPosition({0, 7, 0});
    // The change must reach p two levels down, whose pose was read just above: 5 + 1 along x, 7
    // along y.
    GameObject::attach(std::move(holder), &anchor);
    expectNear(p.transform().position(), {6, 7, 0});
}

TEST_F(TransformTest, DeepChainsComposeWholeAndFollowTheirRoot) {
    // Deeper than the composing walk takes in one go.
    GameObject* at = &GameObject::create("Root");
    GameObject& root = *at;
    for (int i = 0; i < 100; ++i) {
        at = &GameObject::create("Link", at);
        at->transform().setLocalPosition({1, 0, 0});
    }
    expectNear(at->transform().position(), {100, 0, 0});
    root.transform().setLocalPosition({0, 0, 3});
    expectNear(at->transform().position(), {100, 0, 3});
    // This is link 98. Its own place stays at 98, but the offsets of links 99 and 100 double: 98 +
    // 2 + 2 = 102.
    at->parent()->parent()->transform().setLocalScale({2, 1, 1});
    expectNear(at->transform().position(), {102, 0, 3});  // the last two links count twice
}

}  // namespace
