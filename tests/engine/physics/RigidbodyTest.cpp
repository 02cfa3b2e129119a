/*
 * Runs rigid bodies through the whole engine loop and checks the Transforms, velocities and log
 * lines that come out. The tests build scenes from JSON, advance them in steps of 0.02 s and
 * compare the result with a worked value or a bound. Small components play the part of game
 * scripts: they act in fixedUpdate, and what they do there counts in that same step. Loops over
 * cases restart the engine for each one, so a reference to an object must not be kept from one
 * case to the next.
 */
#include <cmath>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"

using namespace engine;
using testing_support::Thruster;

namespace {

class RigidbodyTest : public testing_support::PhysicsTest {
protected:
    // A 1 m box in empty space, no gravity on it.
    GameObject& floatingBox(float mass, float drag = 0) {
        // Gravity and angular drag are off, so the drag or force under test alone changes the
        // speed. std::to_string writes a float as plain decimals, such as 0.000000, which JSON
        // takes as a number.
        return spawn(R"({"name": "Box", "components": [{"type": "BoxCollider"},
          {"type": "Rigidbody", "useGravity": false, "angularDrag": 0, "mass": )" +
                     std::to_string(mass) + R"(, "drag": )" + std::to_string(drag) + "}]}");
    }
};

TEST_F(RigidbodyTest, FallingBoxComesToRestOnTheGround) {
    spawn(testing_support::kGround);
    GameObject& box = spawn(R"({"name": "Crate", "transform": {"position": [0, 3, 0]},
      "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 2}]})");
    steps(25);
    EXPECT_LT(y(box), 2.0f);  // it fell
    steps(200);
    // Half the crate's height above the ground's top. The speed check that follows tells a crate
    // at rest from one caught while passing this height.
    EXPECT_NEAR(y(box), 0.5f, 0.02f);
    EXPECT_NEAR(box.getComponent<Rigidbody>()->velocity().length(), 0.0f, 0.05f);
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

// Moves its object's Transform along x at a steady speed, as a script would.
struct Slider : Component {
    float speed = 2;
    // At 2 m/s this is 0.04 m a step. Only the Transform is changed, so the simulation has to pick
    // the move up from there.
    void fixedUpdate() override { transform().translate({speed * Time::fixedDeltaTime(), 0, 0}); }
};

TEST_F(RigidbodyTest, KinematicBodyMovedByItsTransformPushesADynamicOne) {
    spawn(testing_support::kGround);
    GameObject& pusher = spawn(R"({"name": "Pusher", "transform": {"position": [0, 0.5, 0]},
      "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true}]})");
    pusher.addComponent<Slider>();
    // The crate's near face is at x = 1.1 and the pusher's front at 0.5, so they meet after 0.6 m,
    // or 15 steps.
    GameObject& crate = spawn(R"({"name": "Crate", "transform": {"position": [1.6, 0.5, 0]},
      "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]})");
    steps(100);  // 2 s: the pusher went 4 m
    EXPECT_NEAR(pusher.transform().position().x, 4.0f, 1e-3f);
    EXPECT_FLOAT_EQ(y(pusher), 0.5f);  // no gravity, no push back
    // The pusher's front ends at x = 4.5, which puts a crate pushed without overlap at 5 or
    // beyond; the bound leaves 0.5 m of room.
    EXPECT_GT(crate.transform().position().x, 4.5f);
}

TEST_F(RigidbodyTest, ABodyTeleportedThroughItsTransformGoesOnFromThere) {
    spawn(testing_support::kGround);
    GameObject& crate = spawn(R"({"name": "Crate", "transform": {"position": [0, 0.5, 0]},
      "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]})");
    steps(10);
    // By now the simulation has a pose of its own for the crate. If the next step wrote that one
    // back, x would return to 0.
    crate.transform().setPosition({5, 3, 1});
    steps(1);
    EXPECT_NEAR(crate.transform().position().x, 5, 1e-4f);
    EXPECT_NEAR(crate.transform().position().z, 1, 1e-4f);
    EXPECT_LT(y(crate), 3.0f);  // and falls from there
    EXPECT_GT(y(crate), 2.9f);
}

TEST_F(RigidbodyTest, DragTakesOffAFractionOfTheSpeedEachStep) {
    struct Case {
        float drag, expected;
    };
    // Each step divides the speed by 1 + drag * 0.02. For drag 1 that is 1.02: 50 steps bring 10
    // m/s down to about 3.72, and the 51st, applied in the check below, to about 3.64.
    for (Case c : {Case{0, 10}, Case{1, 10 * std::pow(1.02f, -50.0f)}, Case{5, 10 * std::pow(1.1f, -50.0f)}}) {
        SCOPED_TRACE(c.drag);
        startEngine();
        GameObject& box = floatingBox(1, c.drag);
        box.getComponent<Rigidbody>()->setVelocity({10, 0, 0});
        steps(51);  // the first frame builds the body and steps once
        EXPECT_NEAR(box.getComponent<Rigidbody>()->velocity().x, c.expected * std::pow(1 + c.drag * 0.02f, -1.0f),
                    1e-3f * 10);
    }
}

// The thruster pushes in all 50 steps, so modes without a time factor add up: VelocityChange gives
// 50 * 1 = 50 m/s whatever the mass, Impulse 50 * 1 / 10 = 5. Force gives 1 N / 10 kg * 1 s = 0.1.
TEST_F(RigidbodyTest, AccelerationIsTheSameForEveryMassAndForceIsNot) {
    struct Case {
        ForceMode mode;
        float mass, expectedSpeed;
    };
    // 1 m/s^2 or 1 N for 1 s (50 steps).
    for (Case c : {Case{ForceMode::Acceleration, 1, 1}, Case{ForceMode::Acceleration, 10, 1},
                   Case{ForceMode::Force, 1, 1}, Case{ForceMode::Force, 10, 0.1f},
                   Case{ForceMode::VelocityChange, 10, 50}, Case{ForceMode::Impulse, 10, 5}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " mass " << c.mass);
        startEngine();
        GameObject& box = floatingBox(c.mass);
        auto& thruster = box.addComponent<Thruster>();
        thruster.force = {1, 0, 0};
        thruster.mode = c.mode;
        steps(50);
        // One step more or less would shift the result by a fiftieth, far beyond this tolerance of
        // a thousandth, so the first frame's step must count too.
        EXPECT_NEAR(box.getComponent<Rigidbody>()->velocity().x, c.expectedSpeed, 1e-3f * c.expectedSpeed);
    }
}

TEST_F(RigidbodyTest, SwitchingToKinematicStopsTheFallAndBackToDynamicResumesIt) {
    GameObject& box = spawn(R"({"name": "Box", "transform": {"position": [0, 10, 0]},
      "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]})");
    steps(20);
    auto& body = *box.getComponent<Rigidbody>();
    body.setKinematic(true);
    // The height is noted one step after the switch; from then on it may not change at all, hence
    // the exact comparison.
    steps(1);
    const float held = y(box);
    steps(20);
    EXPECT_EQ(y(box), held);
    body.setKinematic(false);
    steps(20);
    EXPECT_LT(y(box), held - 0.5f);
}

TEST_F(RigidbodyTest, TimeScaleSlowsTheWorld) {
    GameObject& box = spawn(R"({"name": "Box", "transform": {"position": [0, 10, 0]},
      "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]})");
    Time::setTimeScale(0.01f);
    run(4.0);  // 0.04 s of game time: two steps
    const float slowDrop = 10 - y(box);
    EXPECT_GT(slowDrop, 0.0f);
    EXPECT_LT(slowDrop, 0.02f);
    Time::setTimeScale(1);
    run(1.0);
    // Measured from the starting height, so it includes the small drop of the slowed run.
    EXPECT_GT(10 - y(box), 4.0f);
}

// A script that goes wrong once: a force or a position of NaN.
struct Saboteur : Component {
    bool throwPosition = false;
    int atStep = 30, step = 0;
    void fixedUpdate() override {
        // The counter runs on past atStep, so this fires once and the later steps show whether the
        // body recovers.
        if (++step != atStep) return;
        const float nan = std::numeric_limits<float>::quiet_NaN();
        if (throwPosition) transform().setPosition({nan, 1, 0});
        else getComponent<Rigidbody>()->addForce({nan, 0, 0}, ForceMode::VelocityChange);
    }
};

TEST_F(RigidbodyTest, ABodyThrownToNaNIsLoggedAndGoesBackToItsLastGoodPose) {
    for (bool throwPosition : {false, true}) {
        SCOPED_TRACE(throwPosition ? "NaN position" : "NaN velocity");
        startEngine();
        // Without this, the error from the first round could satisfy the check in the second.
        log.clear();
        spawn(testing_support::kGround);
        GameObject& box = spawn(R"({"name": "Crate", "transform": {"position": [0, 5, 0]},
          "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]})");
        box.addComponent<Saboteur>().throwPosition = throwPosition;
        steps(29);
        // The pose after 29 good steps. The 30th goes wrong, and the 0.2 m allowed below leaves
        // room for one step of falling.
        const Vec3 before = box.transform().position();
        steps(1);
        EXPECT_TRUE(log.contains(LogLevel::Error, "Crate")) << "the reset is logged with the object";
        const Vec3 after = box.transform().position();
        EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y));
        EXPECT_NEAR(after.y, before.y, 0.2f);
        steps(200);  // and it still falls and lands
        EXPECT_NEAR(y(box), 0.5f, 0.02f);
        EXPECT_NEAR(box.transform().position().x, 0.0f, 1e-3f);
    }
}

}  // namespace
