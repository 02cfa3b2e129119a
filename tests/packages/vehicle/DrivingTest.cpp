/*
 * Drives a simulated vehicle over flat ground and a ramp and measures speed, distance and heading.
 * A test places a vehicle, sets its inputs, which stay set until changed, and steps the simulation
 * for a time or until a condition holds. Limits leave some room, since the numbers come out of a
 * physics simulation.
 */
#include <cmath>

#include "VehicleFixture.h"

using namespace engine;
using vehicle::VehicleController;

namespace {

class DrivingTest : public testing_support::VehicleTest {};

TEST_F(DrivingTest, SettlesOnItsWheelsAndTheWheelObjectsFollow) {
    VehicleController& v = place();
    // The body is placed at a height of 0.8 and needs time to sink onto its springs.
    seconds(2);
    EXPECT_EQ(v.groundedWheels(), 4);
    EXPECT_NEAR(v.speedKmh(), 0, 0.1);
    // Resting on the suspension, the body clear of the ground.
    EXPECT_GT(position(v).y, 0.4f);
    EXPECT_LT(position(v).y, 0.8f);
    // The names run front left, front right, rear left, rear right: odd indices are right wheels,
    // the first two are front wheels.
    for (int i = 0; i < 4; ++i) {
        GameObject* wheel = v.gameObject().findDescendant(VehicleController::kWheelNames[i]);
        const Vec3 p = wheel->transform().position();
        EXPECT_NEAR(p.y, 0.4f, 0.05f) << VehicleController::kWheelNames[i];  // its centre a radius above the ground
        EXPECT_EQ(p.x > 0, i % 2 == 1) << "right wheels on +x";
        EXPECT_EQ(p.z > 0, i < 2) << "front wheels ahead";
    }
}

TEST_F(DrivingTest, AcceleratesToTopSpeedAndHoldsIt) {
    VehicleController& v = place(1200, R"("topSpeed": 60, )");
    v.setThrottle(1);
    // The result is the time taken, above 0 only when the condition came true within the limit of
    // 20 s.
    const float reached = stepUntil([&] { return v.speedKmh() > 57; }, 20);
    ASSERT_GT(reached, 0) << "speed after 20 s: " << v.speedKmh();
    float fastest = 0;
    // Keeps the throttle down and takes the highest speed on the way, as a short overshoot would
    // not show in the final speed.
    for (int i = 0; i < 250; ++i) {
        steps(1);
        fastest = std::fmax(fastest, v.speedKmh());
    }
    EXPECT_LE(fastest, 60.5f);
    EXPECT_GT(v.speedKmh(), 57);
    EXPECT_NEAR(position(v).x, 0, 0.5) << "straight ahead";
}

TEST_F(DrivingTest, WithTheEngineOffTheThrottleDoesNothing) {
    VehicleController& v = place();
    v.stopEngine();
    v.setThrottle(1);
    seconds(2);
    EXPECT_NEAR(v.speedKmh(), 0, 0.5);
    v.startEngine();
    seconds(2);
    EXPECT_GT(v.speedKmh(), 10);
}

TEST_F(DrivingTest, BrakesToAStopThenReversesWhileTheBrakeIsHeld) {
    VehicleController& v = place(1200, R"("reverseTopSpeed": 20, )");
    v.setThrottle(1);
    ASSERT_GT(stepUntil([&] { return v.speedKmh() > 50; }, 15), 0);
    v.setThrottle(0);
    v.setBrake(1);
    const float startZ = position(v).z;
    const float stopped = stepUntil([&] { return v.speedKmh() < 0.5f; }, 6);
    ASSERT_GT(stopped, 0) << "still at " << v.speedKmh();
    EXPECT_LT(position(v).z - startZ, 35) << "stopping distance from 50 km/h";
    // The wait ended at the first step below 0.5 km/h, so a value under -0.5 would mean the
    // vehicle jumped straight into reverse.
    EXPECT_GT(v.speedKmh(), -0.5f) << "a stop first";
    seconds(6);
    EXPECT_TRUE(v.reversing());
    EXPECT_LT(v.speedKmh(), -15);
    EXPECT_GT(v.speedKmh(), -20.5f) << "held at the reverse top speed";
    // Gas while reversing brakes, then drives forward from the standstill.
    v.setBrake(0);
    v.setThrottle(1);
    ASSERT_GT(stepUntil([&] { return v.speedKmh() > 5; }, 6), 0);
    EXPECT_FALSE(v.reversing());
}

TEST_F(DrivingTest, SteersRightTowardPlusXAndTurnsTighterWhenSlow) {
    // Yaw rate at a steady speed with full lock gives the turn radius.
    auto radiusAt = [&](float kmh) {
        // Starts over for each speed, so the second vehicle does not meet the first.
        startEngine();
        VehicleController& v = place(1200, "\"topSpeed\": " + std::to_string(kmh) + ", ");
        v.setThrottle(1);
        seconds(8);
        v.setSteer(1);
        seconds(2);
        const float before = heading(v);
        const Vec3 p = position(v);
        seconds(1);
        float turned = heading(v) - before;
        // Heading wraps at half a turn: from 3.0 to -3.0 the difference is -6.0, which becomes
        // about 0.28, the small right turn really made.
        if (turned < -kPi) turned += 2 * kPi;
        EXPECT_GT(turned, 0) << "right is toward +x at " << kmh << " km/h";
        EXPECT_GT(position(v).x, p.x);
        // Speed in m/s over radians turned in one second gives the radius: 15 km/h is 4.17 m/s, so
        // 0.5 rad would mean about 8.3 m.
        return std::fabs(v.speedKmh() / 3.6f / turned);
    };
    const float slow = radiusAt(15), fast = radiusAt(60);
    EXPECT_LT(slow, 10);
    EXPECT_GT(fast, 2 * slow);
}

TEST_F(DrivingTest, HandbrakeStopsAMovingVehicle) {
    VehicleController& v = place();
    v.setThrottle(1);
    ASSERT_GT(stepUntil([&] { return v.speedKmh() > 40; }, 15), 0);
    v.setThrottle(0);
    v.setHandbrake(true);
    EXPECT_GT(stepUntil([&] { return v.speedKmh() < 0.5f; }, 8), 0) << "still at " << v.speedKmh();
    seconds(1);
    // Unlike a held brake, the handbrake must not go over into reverse after the stop.
    EXPECT_FALSE(v.reversing());
    EXPECT_NEAR(v.speedKmh(), 0, 0.5);
}

TEST_F(DrivingTest, AHeavyHaulerPullsAwayAndStopsMoreSlowlyThanALightPickup) {
    struct Run {
        float toForty, stoppingDistance;
    };
    // Engine and brake force are the same in both runs, so only mass differs. 5000 kg is about 4.2
    // times 1200 kg; the factors 2.5 and 2 below stay well under that.
    auto drive = [&](float mass) {
        startEngine();
        VehicleController& v = place(mass, R"("engineForce": 8000, "brakeForce": 6000, )");
        v.setThrottle(1);
        Run run{stepUntil([&] { return v.speedKmh() > 40; }, 30), 0};
        v.setThrottle(0);
        v.setBrake(1);
        const float z = position(v).z;
        stepUntil([&] { return v.speedKmh() < 0.5f; }, 20);
        run.stoppingDistance = position(v).z - z;
        return run;
    };
    const Run pickup = drive(1200), hauler = drive(5000);
    // Both must have reached 40 km/h, or the ratios below would compare meaningless times.
    ASSERT_GT(pickup.toForty, 0);
    ASSERT_GT(hauler.toForty, 0);
    EXPECT_GT(hauler.toForty, 2.5f * pickup.toForty);
    EXPECT_GT(hauler.stoppingDistance, 2 * pickup.stoppingDistance);
}

TEST_F(DrivingTest, ClimbsTheRamp) {
    // Starts in line with the ramp at x = 30, 15 m before its foot at z = 40.
    VehicleController& v = place(1200, R"("topSpeed": 40, )", 30, 25);
    v.setThrottle(1);
    float top = 0;
    stepUntil([&] {
        // The height is tracked inside the condition because that is looked at during the drive;
        // afterwards only the last height is left.
        top = std::fmax(top, position(v).y);
        return position(v).z > 60;
    }, 15);
    EXPECT_GT(top, 4.3f) << "up on the 4 m plateau";
    // The plateau runs from z = 55 to 65, so 60 is its middle.
    EXPECT_GT(position(v).z, 60) << "and over it";
}

TEST_F(DrivingTest, InputsOutOfRangeAreHeldToIt) {
    VehicleController& v = place();
    v.setThrottle(3);
    v.setBrake(-1);
    // NaN fails every comparison, so a plain range check may let it through; it has to count as no
    // steering.
    v.setSteer(std::nanf(""));
    EXPECT_EQ(v.throttle(), 1);
    EXPECT_EQ(v.brake(), 0);
    EXPECT_EQ(v.steer(), 0);
    v.setSteer(-7);
    EXPECT_EQ(v.steer(), -1);
}

}  // namespace
