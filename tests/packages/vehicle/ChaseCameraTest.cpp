/*
 * Drives a vehicle with chase cameras behind it and checks where they stand and look. Cameras are
 * made after the vehicle they target, then simulated time runs so that they can settle before
 * positions are compared, with tolerances for the trailing.
 */
#include <cmath>

#include "VehicleFixture.h"
#include "packages/vehicle/ChaseCamera.h"

using namespace engine;
using vehicle::ChaseCamera;
using vehicle::VehicleController;

namespace {

class ChaseCameraTest : public testing_support::VehicleTest {
protected:
    // A lookAhead of 0 turns the aiming ahead off, which gives a camera to compare with.
    ChaseCamera& camera(VehicleController& v, float lookAhead = 0.3f) {
        auto& c = GameObject::create("Camera").addComponent<ChaseCamera>();
        c.target = &v.transform();
        c.lookAhead = lookAhead;
        return c;
    }
    static Vec3 at(const ChaseCamera& c) { return c.transform().position(); }
    // Turns the forward axis +z by the camera's rotation; a y below 0 means looking down.
    static Vec3 looking(const ChaseCamera& c) { return c.transform().rotation().rotate({0, 0, 1}); }
};

TEST_F(ChaseCameraTest, FollowsBehindAndAboveAndLooksAheadWithSpeed) {
    VehicleController& v = place();
    ChaseCamera& ahead = camera(v);
    // Both cameras follow the same vehicle and differ in lookAhead alone, so any difference in aim
    // comes from it.
    ChaseCamera& plain = camera(v, 0);
    seconds(1);
    EXPECT_NEAR(at(plain).z, position(v).z - plain.distance, 0.1f) << "at rest, right behind";
    EXPECT_NEAR(at(plain).y, position(v).y + plain.height, 0.1f);
    EXPECT_NEAR(looking(ahead).y, looking(plain).y, 0.01f) << "no speed, nothing to look ahead of";
    v.setThrottle(1);
    seconds(4);
    ASSERT_GT(v.speedKmh(), 40);
    const float gap = position(v).z - at(plain).z;
    EXPECT_GT(gap, plain.distance) << "trailing a little further while it speeds away";
    EXPECT_LT(gap, plain.distance + 6);
    EXPECT_GT(looking(plain).z, 0.9f) << "looking the way the vehicle drives";
    EXPECT_GT(looking(ahead).y, looking(plain).y + 0.02f) << "aiming further ahead, so less down";
}

TEST_F(ChaseCameraTest, AWallBehindTheVehiclePullsTheCameraInFrontOfIt) {
    VehicleController& v = place();
    // Its front face 4 m behind the vehicle's centre, 3 m short of the camera's place.
    spawn(R"({"name": "Wall", "transform": {"position": [0, 2, -4.5]},
      "components": [{"type": "BoxCollider", "size": [10, 4, 1]}]})");
    ChaseCamera& c = camera(v);
    seconds(1);
    EXPECT_GT(at(c).z, -4.0f) << "not inside or behind the wall";
    EXPECT_LT(at(c).z, -3.0f) << "but as far back as the wall lets it";
    // The margin is kept off the wall's face at z = -4, with 0.2 m of tolerance.
    EXPECT_GT(at(c).z, -4.0f + c.wallMargin - 0.2f);
}

}  // namespace
