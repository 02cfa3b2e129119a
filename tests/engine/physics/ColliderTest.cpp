/*
 * Builds colliders from scene data and probes the physics world to see where they ended up. Most
 * tests spawn objects from JSON, run at least one step so that the shapes are in the world, and
 * then cast rays; groundHeight wraps the common case of a ray straight down. Tables of cases start
 * a new engine for each row where shapes would otherwise stand in the same place. Faulty data is
 * judged by the log as well as by the ray, which must then find nothing.
 */
#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

class ColliderTest : public testing_support::PhysicsTest {
protected:
    // Height of the first solid thing straight below (x, z), from 50 m up.
    std::optional<float> groundHeight(float x, float z, std::uint32_t mask = Physics::kAllLayers) {
        // The ray covers heights from 50 down to -50; an empty result means that nothing on the
        // mask lies in that column.
        auto hit = Physics::raycast({x, 50, z}, {0, -1, 0}, 100, mask);
        if (!hit) return std::nullopt;
        return hit->point.y;
    }
};

TEST_F(ColliderTest, EachShapeFromSceneDataStandsWhereItsFieldsSay) {
    struct Case {
        const char* collider;
        float top;
    };
    // With the object at the origin the top is half the height: a box 3 high reaches 1.5. A
    // capsule's height includes its round ends, so 3 also gives 1.5, and lying along X it reaches
    // only its radius.
    const Case cases[] = {
        {R"({"type": "BoxCollider", "size": [2, 3, 2]})", 1.5f},
        {R"({"type": "BoxCollider", "center": [0, 1, 0]})", 1.5f},
        {R"({"type": "SphereCollider", "radius": 0.75})", 0.75f},
        {R"({"type": "CapsuleCollider", "radius": 0.5, "height": 3})", 1.5f},
        {R"({"type": "CapsuleCollider", "radius": 0.5, "height": 3, "direction": "X"})", 0.5f},
        {R"({"type": "MeshCollider", "vertices": [[-1, 0, -1], [1, 0, -1], [-1, 0, 1], [1, 0, 1], [0, 2, 0]]})", 2.01f},  // and its margin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collider);
        // Without a new engine the shapes of earlier rows would still stand at the origin, and the
        // ray would stop at the tallest.
        startEngine();
        spawn(std::string(R"({"name": "Shape", "components": [)") + c.collider + "]}");
        steps(1);
        auto top = groundHeight(0, 0);
        ASSERT_TRUE(top.has_value());
        EXPECT_NEAR(*top, c.top, 1e-3f);
    }
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST_F(ColliderTest, ShapesFollowTheObjectsScale) {
    spawn(R"({"name": "Big", "transform": {"scale": [1, 4, 1]},
      "components": [{"type": "BoxCollider"}, {"type": "SphereCollider", "center": [3, 0, 0]}]})");
    steps(1);
    // The default box has sides of 1, so a y scale of 4 puts its top at 2. The sphere's radius of
    // 0.5 grows by the same 4.
    EXPECT_NEAR(*groundHeight(0, 0), 2.0f, 1e-4f);
    EXPECT_NEAR(*groundHeight(3, 0), 2.0f, 1e-3f);  // a sphere takes the largest scale; its centre moves with x
}

TEST_F(ColliderTest, HeightFieldGivesTheGroundHeightBetweenItsSamples) {
    // A slope rising 0.5 m per metre along x over 8 x 4 m, its corner at (10, 1, 20).
    spawn(R"({"name": "Hill", "transform": {"position": [10, 1, 20]},
      "components": [{"type": "HeightFieldCollider", "width": 5, "depth": 3, "size": [8, 4],
        "heights": [0, 1, 2, 3, 4,  0, 1, 2, 3, 4,  0, 1, 2, 3, 4]}]})");
    // Five samples across 8 m lie 2 m apart, and each is 1 higher than the one before. The probes
    // below fall between samples, so heights must be interpolated: at x = 13.3 it is 1 + 3.3 * 0.5
    // = 2.65.
    steps(1);
    struct Case {
        float x, z, height;
    };
    for (Case c : {Case{10.1f, 20.1f, 1.05f}, Case{13.3f, 21.7f, 2.65f}, Case{17.9f, 23.9f, 4.95f}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        auto h = groundHeight(c.x, c.z);
        ASSERT_TRUE(h.has_value());
        EXPECT_NEAR(*h, c.height, 1e-4f);
    }
    // The field starts at the object's position and is not centred on it; a centred one would
    // reach from x = 6 to 14 and be hit here.
    EXPECT_FALSE(groundHeight(9.9f, 21).has_value());  // beside it
}

TEST_F(ColliderTest, DataThatMakesNoShapeIsLoggedWithTheObjectAndBuildsNothing) {
    struct Case {
        const char* collider;
        const char* logged;
    };
    // The first row needs 3 * 3 = 9 heights and has 2. The second has a single sample along its
    // width, where at least two are needed to span any ground.
    const Case cases[] = {
        {R"({"type": "HeightFieldCollider", "width": 3, "depth": 3, "heights": [0, 1]})", "2 heights"},
        {R"({"type": "HeightFieldCollider", "width": 1, "depth": 3, "heights": [0, 1, 2]})", "2 x 2"},
        {R"({"type": "BoxCollider", "size": [1, 0, 1]})", "no volume"},
        {R"({"type": "MeshCollider"})", "no vertices"},
        {R"({"type": "SphereCollider", "radius": -1})", "no radius"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collider);
        startEngine();
        // Every row names its object "Broken", so a message left from the row before would satisfy
        // the checks below.
        log.clear();
        spawn(std::string(R"({"name": "Broken", "components": [)") + c.collider + "]}");
        steps(1);
        EXPECT_TRUE(log.contains(LogLevel::Error, "Broken")) << "names the object";
        EXPECT_TRUE(log.contains(LogLevel::Error, c.logged));
        EXPECT_FALSE(groundHeight(0, 0).has_value());
    }
}

TEST_F(ColliderTest, RayHitsTheNearestColliderOnTheMaskAndPassesTriggers) {
    // Along +x: a trigger at 2, boxes on layers 0, 3 and 5 at 4, 6 and 8.
    spawn(R"({"name": "Gate", "transform": {"position": [2, 0, 0]}, "components": [{"type": "BoxCollider", "isTrigger": true}]})");
    spawn(R"({"name": "A", "transform": {"position": [4, 0, 0]}, "components": [{"type": "BoxCollider"}]})");
    spawn(R"({"name": "B", "transform": {"position": [6, 0, 0]}, "components": [{"type": "BoxCollider", "layer": 3}]})");
    spawn(R"({"name": "C", "transform": {"position": [8, 0, 0]}, "components": [{"type": "SphereCollider", "layer": 5}]})");
    steps(1);
    struct Case {
        std::uint32_t mask;
        bool hitTriggers;
        const char* name;  // nullptr: nothing
        float distance;
    };
    // A mask has one bit per layer: ~1u leaves out layer 0 and so passes A, and 1u << 5 keeps only
    // C. Distances run to the near face, half a metre before the centre: 4 - 0.5 = 3.5 for A.
    const Case cases[] = {
        {Physics::kAllLayers, false, "A", 3.5f}, {~1u, false, "B", 5.5f},           {1u << 5, false, "C", 7.5f},
        {1u << 7, false, nullptr, 0},           {Physics::kAllLayers, true, "Gate", 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << std::hex << c.mask << (c.hitTriggers ? " with triggers" : ""));
        // The direction has length 2 on purpose: distances must still come out in metres, so A is
        // at 3.5 and not at 1.75.
        auto hit = Physics::raycast({0, 0, 0}, {2, 0, 0}, 100, c.mask, c.hitTriggers);
        ASSERT_EQ(hit.has_value(), c.name != nullptr);
        if (!hit) continue;
        EXPECT_EQ(hit->gameObject().name(), c.name);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.x, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.x, -1, 1e-3f);
    }
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {1, 0, 0}, 3).has_value());  // A is beyond reach
    // A ray without a direction hits nothing, although its origin is valid.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}).has_value());
}

TEST_F(ColliderTest, IgnoredLayerPairsPassThroughEachOther) {
    spawn(R"({"name": "Ground", "transform": {"position": [0, -0.5, 0]},
      "components": [{"type": "BoxCollider", "size": [20, 1, 20], "layer": 2}]})");
    // Ghost and Crate start at the same height above the same ground and differ in their layer, so
    // Crate shows that the ground still holds what is not ignored.
    GameObject& ghost = spawn(R"({"name": "Ghost", "transform": {"position": [0, 1, 0]},
      "components": [{"type": "BoxCollider", "layer": 1}, {"type": "Rigidbody"}]})");
    GameObject& crate = spawn(R"({"name": "Crate", "transform": {"position": [3, 1, 0]},
      "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]})");
    Physics::ignoreLayerCollision(1, 2);
    // Set as (1, 2) and read as (2, 1): the order of the two layers makes no difference.
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(2, 1));
    steps(100);
    EXPECT_LT(y(ghost), -5.0f);
    // The ground's top is at -0.5 + 0.5 = 0, so a resting crate has its centre half its side above
    // that.
    EXPECT_NEAR(y(crate), 0.5f, 0.02f);
}

TEST_F(ColliderTest, ALayerOutsideTheRangeIsLoggedAndTakenAsLayerZero) {
    spawn(R"({"name": "Odd", "components": [{"type": "BoxCollider", "layer": 40}]})");
    steps(1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "layer 40"));
    // The mask 1u admits layer 0 alone, so a hit proves both that the collider was built and that
    // it landed on that layer.
    EXPECT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, 10, 1u).has_value());
}

}  // namespace
