/*
 * Drives a truck and its trailer over the range and checks that the hitch forms, holds, forms
 * again and lets go. Every test starts from the pair that SetUp builds, steps the physics a little
 * so that the hitch can form, then drives and measures how far apart the two hitch points lie in
 * the world. One test adds a second pair from scene JSON, 10 m to the side of the first.
 */
#include <cmath>

#include "VehicleFixture.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using vehicle::VehicleController;

namespace {

// A truck and, hitched 2.2 m behind its centre, a two-axle trailer (a
// VehicleController of its own with no engine, so it rolls on wheels).
class TrailerTest : public testing_support::VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        truck = &place(3000, R"("engineForce": 12000, )");
        trailer = spawn(trailerJson()).getComponent<Rigidbody>();
        truck->trailer = trailer;
    }
    // The trailer's centre lies 4.7 m behind a truck placed at z 0, so 2.5 m behind a hitch at
    // -2.2. Its zero steering angle keeps the wheels straight, and x moves it sideways to stand
    // behind a truck elsewhere.
    static std::string trailerJson(float x = 0) {
        return testing_support::vehicleJson(1500, R"("engineForce": 0, "maxSteerAngle": 0, )", x, -4.7f, "Trailer");
    }
    Vec3 truckHitch() const { return truck->transform().transformPoint(truck->hitchPoint); }
    Vec3 trailerHitch() const { return trailer->transform().transformPoint(truck->trailerHitchPoint); }
    // Each point is carried from its own body's space into the world, so the gap stays near zero
    // while the hitch holds and grows once the truck leaves alone.
    float hitchGap() const { return (truckHitch() - trailerHitch()).length(); }

    VehicleController* truck = nullptr;
    Rigidbody* trailer = nullptr;
};

TEST_F(TrailerTest, TheTrailerFollowsOnItsHitchThroughATurn) {
    steps(2);
    ASSERT_TRUE(truck->trailerAttached());
    truck->setThrottle(1);
    seconds(4);
    truck->setSteer(0.3f);
    seconds(1);
    EXPECT_GT(trailer->transform().position().z, 10) << "pulled along";
    EXPECT_LT(hitchGap(), 0.05f);
    // The trailer swings round the hitch: its heading lags the truck's.
    const Vec3 f = trailer->transform().rotation().rotate({0, 0, 1});
    // The same convention as heading(), 0 along +z and positive toward +x, so the two angles can
    // be compared directly.
    const float trailerHeading = std::atan2(f.x, f.z);
    EXPECT_GT(trailerHeading, 0.2f);
    EXPECT_GT(heading(*truck), trailerHeading + 0.1f);
    EXPECT_LT(heading(*truck), kPi / 2) << "a quarter turn at most, so the headings do not wrap";
}

TEST_F(TrailerTest, ARebuiltTrailerBodyIsHitchedAgain) {
    steps(2);
    ASSERT_TRUE(truck->trailerAttached());
    // Setting the mass builds the Bullet body anew, so the hitch has to be made again to the new
    // body.
    trailer->setMass(1800);
    steps(1);
    steps(1);
    EXPECT_TRUE(truck->trailerAttached());
    truck->setThrottle(1);
    seconds(3);
    EXPECT_LT(hitchGap(), 0.05f);
    // The trailer began at z -4.7, so passing 3 means it was really pulled, by more than 7.7 m.
    EXPECT_GT(trailer->transform().position().z, 3);
}

TEST_F(TrailerTest, SceneDataHitchesATrailerByItsPath) {
    // Truck and trailer are siblings under one parent, and "@Trailer" must resolve to the body of
    // this trailer, not of SetUp's, which has the same name.
    GameObject& rig = spawn(R"({"name": "Rig", "children": [)" +
                            testing_support::vehicleJson(3000, R"("trailer": "@Trailer", "hitchPoint": [0, 0.1, -2.2], )",
                                                         10, 0) +
                            ", " + trailerJson(10) + "]}");
    auto* rigTruck = rig.findDescendant("Truck")->getComponent<VehicleController>();
    ASSERT_EQ(rigTruck->trailer.get(), rig.findDescendant("Trailer")->getComponent<Rigidbody>());
    EXPECT_EQ(rigTruck->hitchPoint, (Vec3{0, 0.1f, -2.2f}));
    steps(2);
    EXPECT_TRUE(rigTruck->trailerAttached());
}

TEST_F(TrailerTest, UnhitchingLetsTheTruckGoAlone) {
    steps(2);
    // Cleared after the hitch has had time to form, so this tests letting go rather than never
    // hitching.
    truck->trailer = nullptr;
    truck->setThrottle(1);
    seconds(3);
    EXPECT_FALSE(truck->trailerAttached());
    EXPECT_GT(hitchGap(), 5);
}

}  // namespace
