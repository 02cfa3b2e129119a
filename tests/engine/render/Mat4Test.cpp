// Matrices: the engine's left-handed world into GL's clip space.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "RenderExpect.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mat4.h"

using namespace engine;
using testing_support::expectNear;

// The camera stands at (1, 2, 3) and looks along world +x. A view matrix expresses world points
// relative to it, with right as +x, up as +y and straight ahead as -z.
TEST(Mat4Test, TheViewPutsWhatTheCameraFacesDownGlsMinusZ) {
    const Vec3 eye{1, 2, 3};
    const Quat facingX = Quat::euler({0, 90, 0});  // +z turned to +x; its right is then -z
    const Mat4 view = Mat4::view(eye, facingX);
    // (6, 2, 3) is five units ahead of the eye, so it lands at z = -5. (1, 2, 2) is one unit to
    // the camera's right, which checks the handedness: a mirrored view would give x = -1.
    expectNear(view.transformPoint({6, 2, 3}), {0, 0, -5});
    expectNear(view.transformPoint({1, 2, 2}), {1, 0, 0});
    expectNear(view.transformPoint({1, 3, 3}), {0, 1, 0});
}

TEST(Mat4Test, ProjectionsMapTheirViewToTheClipCube) {
    // The arguments are the full vertical angle in degrees, the aspect ratio, and the near and far
    // distances. GL's clip cube puts the near plane at z = -1 and the far plane at +1.
    const Mat4 p = Mat4::perspective(60, 2, 1, 100);
    expectNear(p.transformPoint({0, 0, -1}), {0, 0, -1});
    expectNear(p.transformPoint({0, 0, -100}), {0, 0, 1}, 1e-3f);
    // Half of the 60 degree angle reaches t = 10 · tan 30°, about 5.77, at distance 10, which is
    // the top edge, y = 1. With aspect 2 the right edge lies twice as far out, at 2t.
    const float t = std::tan(30 * kDegToRad) * 10;
    expectNear(p.transformPoint({0, t, -10}), {0, 1, p.transformPoint({0, 0, -10}).z});
    EXPECT_NEAR(p.transformPoint({2 * t, 0, -10}).x, 1, 1e-4);
    // The first argument is half the view's height, so the top is at y = 5 and the right edge at 5
    // · 2 = 10.
    const Mat4 o = Mat4::orthographic(5, 2, 0.3f, 1000);
    expectNear(o.transformPoint({10, 5, -0.3f}), {1, 1, -1});
    // In the pixel projection y = 0 is the bottom of the clip cube: the corner (200, 0) of a 200 ×
    // 100 area goes to (1, -1).
    expectNear(Mat4::pixels(200, 100).transformPoint({200, 0, 0}), {1, -1, 0});
}

TEST(Mat4Test, LookRotationTurnsForwardTowardsTheTargetAndKeepsUpUp) {
    // The directions have different lengths and include straight up and straight down, where
    // forward is parallel to the up axis and a plain cross product of the two gives no right
    // vector.
    for (Vec3 forward : {Vec3{0, 0, 1}, Vec3{3, -1, 2}, Vec3{-1, 0, 0}, Vec3{0, 0, -4}, Vec3{0, 1, 0}, Vec3{0, -2, 0}}) {
        const Quat q = lookRotation(forward);
        expectNear(q.rotate({0, 0, 1}), normalized(forward));
        // Near the vertical, up and roll have no clear meaning, so there the forward direction
        // alone is checked.
        if (std::fabs(forward.y) < forward.length() * 0.99f) {
            EXPECT_GT(q.rotate({0, 1, 0}).y, 0);
            EXPECT_NEAR(q.rotate({1, 0, 0}).y, 0, 1e-4);  // no roll
        }
    }
}

TEST(Mat4Test, NormalsStayPerpendicularUnderUnevenScale) {
    const Mat4 model = Mat4::trs({}, Quat::euler({0, 30, 0}), {2, 1, 0.5f});
    const auto n = normalMatrix(model);
    // The two vectors are perpendicular before the transform. Moving the normal like a direction
    // would break that: scaled by (2, 1, 0.5), (1, 1, 0) and (1, -1, 0) become (2, 1, 0) and (2,
    // -1, 0), whose dot product is 3.
    const Vec3 normal = normalized({1, 1, 0}), tangent{1, -1, 0};
    // The nine floats are stored column by column, so a row of the product takes every third one.
    const Vec3 movedNormal{n[0] * normal.x + n[3] * normal.y + n[6] * normal.z,
                           n[1] * normal.x + n[4] * normal.y + n[7] * normal.z,
                           n[2] * normal.x + n[5] * normal.y + n[8] * normal.z};
    EXPECT_NEAR(dot(movedNormal, model.transformDirection(tangent)), 0, 1e-5);
}

class TransformMatrixTest : public testing_support::EngineTest {};

TEST_F(TransformMatrixTest, ModelMatricesPlacePointsLikeTheTransform) {
    GameObject& parent = GameObject::create("Parent");
    parent.transform().setPosition({5, 1, -2});
    parent.transform().setLocalEulerAngles({10, 40, 0});
    // The parent's scale is uniform on purpose of the comparison: an uneven scale above a turned
    // child shears it, and one position, rotation and scale cannot express a shear.
    parent.transform().setLocalScale({2, 2, 2});
    GameObject& child = GameObject::create("Child", &parent);
    child.transform().setLocalPosition({1, 0, 3});
    child.transform().setLocalEulerAngles({0, -15, 20});
    const Transform& t = child.transform();
    const Mat4 model = Mat4::trs(t.position(), t.rotation(), t.lossyScale());
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 2, 3}, Vec3{-0.5f, 0.5f, 0.5f}}) expectNear(model.transformPoint(p), t.transformPoint(p), 1e-3f);
}
