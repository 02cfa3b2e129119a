#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "VehicleFixture.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using vehicle::VehicleController;

namespace {

class RobustnessTest : public testing_support::VehicleTest {
protected:
    // A scripted drive (gas, a turn, the handbrake, the brake into reverse)
    // hashed bit for bit over the vehicle's poses, FNV-1a; with rebuilds, its
    // body is built anew every 0.5 s on the way.
    std::uint64_t scriptedDrive(float nudge, bool rebuilds = false) {
        startEngine();
        VehicleController& v = place(1500, "", nudge);
        std::uint64_t hash = 14695981039346656037ull;
        auto mix = [&](float f) {
            std::uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            for (int b = 0; b < 4; ++b) hash = (hash ^ ((bits >> (8 * b)) & 0xFF)) * 1099511628211ull;
        };
        for (int step = 0; step < 600; ++step) {
            v.setThrottle(step < 250 ? 1.0f : 0.0f);
            v.setSteer(step > 100 && step < 200 ? 0.7f : step >= 300 ? -0.4f : 0.0f);
            v.setHandbrake(step >= 180 && step < 220);
            v.setBrake(step >= 250 ? 1.0f : 0.0f);
            if (rebuilds && step % 25 == 24) v.getComponent<Rigidbody>()->setMass(1500);
            steps(1);
            const Vec3 p = position(v);
            const Quat q = v.transform().rotation();
            for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(f);
        }
        EXPECT_TRUE(v.reversing()) << "the script ends reversing";
        return hash;
    }
};

TEST_F(RobustnessTest, TheSameDriveGivesTheSamePositionsBitForBit) {
    const std::uint64_t first = scriptedDrive(0);
    EXPECT_EQ(scriptedDrive(0), first);
    EXPECT_NE(scriptedDrive(0.001f), first) << "the hash sees a millimetre";
}

// Bullet may put a rebuilt body where the old one was: the wheels are built
// anew all the same, every time, so replays agree.
TEST_F(RobustnessTest, TheSameDriveWithItsBodyRebuiltOnTheWayGivesTheSamePosesEveryTime) {
    const std::uint64_t first = scriptedDrive(0, true);
    for (int run = 0; run < 3; ++run) EXPECT_EQ(scriptedDrive(0, true), first) << "run " << run + 2;
}

TEST_F(RobustnessTest, ABodyThrownToNaNGoesBackToItsLastGoodPoseAndDrivesOn) {
    VehicleController& v = place();
    v.setThrottle(1);
    seconds(2);
    const Vec3 before = position(v);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    v.getComponent<Rigidbody>()->setVelocity({nan, 0, nan});
    steps(1);
    const Vec3 after = position(v);
    EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z));
    EXPECT_NEAR(after.z, before.z, 1.0f);
    EXPECT_TRUE(log.contains("non-finite")) << "the reset is logged";
    seconds(2);
    EXPECT_GT(v.speedKmh(), 10) << "and it drives on";
    EXPECT_TRUE(std::isfinite(v.steerAngle()));
}

TEST_F(RobustnessTest, AVehicleWhoseBodyIsRebuiltKeepsDriving) {
    VehicleController& v = place();
    v.setThrottle(1);
    seconds(1);
    v.getComponent<Rigidbody>()->setMass(1300);  // builds the Bullet body anew
    seconds(2);
    EXPECT_EQ(v.groundedWheels(), 4);
    EXPECT_GT(v.speedKmh(), 30);
}

}  // namespace
