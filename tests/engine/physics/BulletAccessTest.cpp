#include <memory>

#include <btBulletDynamicsCommon.h>

#include "PhysicsFixture.h"

using namespace engine;

namespace {

class BulletAccessTest : public testing_support::PhysicsTest {
protected:
    Rigidbody& box(float x) {
        return *spawn(R"({"name": "Box", "transform": {"position": [)" + std::to_string(x) +
                      R"(, 1, 0]}, "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]})")
                    .getComponent<Rigidbody>();
    }
};

// A package's joint between two bodies must not outlive either in the world:
// Bullet would step it on a freed body.
TEST_F(BulletAccessTest, ARebuiltOrRemovedBodyTakesItsJointsOutOfTheWorld) {
    Rigidbody& a = box(0);
    Rigidbody& b = box(2);
    EXPECT_EQ(a.bulletWorld(), nullptr) << "no body before the first step";
    steps(1);
    btDynamicsWorld* world = a.bulletWorld();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(b.bulletWorld(), world);
    auto joint = std::make_unique<btPoint2PointConstraint>(*a.bulletBody(), *b.bulletBody(), btVector3(1, 0, 0),
                                                           btVector3(-1, 0, 0));
    world->addConstraint(joint.get());
    steps(1);
    ASSERT_EQ(world->getNumConstraints(), 1);
    b.setMass(3);
    steps(1);
    EXPECT_EQ(world->getNumConstraints(), 0);

    // The old joint names b's freed body: a new one on the new bodies.
    joint = std::make_unique<btPoint2PointConstraint>(*a.bulletBody(), *b.bulletBody(), btVector3(1, 0, 0),
                                                      btVector3(-1, 0, 0));
    world->addConstraint(joint.get(), true);  // the bodies keep a note of it, to pass through each other
    a.setEnabled(false);  // a fixed body of its collider now, built anew
    steps(1);
    EXPECT_EQ(world->getNumConstraints(), 0);
    EXPECT_EQ(b.bulletBody()->getNumConstraintRefs(), 0) << "nor does the other body keep its note";
}

}  // namespace
