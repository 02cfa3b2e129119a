#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerListener.h"

using namespace engine;

namespace {

// Writes what its object heard, with the other object's tag and where its
// own Transform stood at that moment.
struct Ears final : Component, TriggerListener {
    std::vector<std::string> heard;
    std::vector<float> atX;
    bool sendBack = false;  // teleport the visitor back to the start
    void onTriggerEnter(Collider& other) override {
        note("enter " + other.gameObject().tag());
        if (sendBack && other.compareTag("Player")) other.transform().setPosition({0, 0, 0});
    }
    void onTriggerExit(Collider& other) override { note("exit " + other.gameObject().tag()); }
    void note(std::string what) {
        heard.push_back(std::move(what));
        atX.push_back(transform().position().x);
    }
};

class TriggerTest : public testing_support::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // A gate 1 m thick at x = 5, and a 1 m car gliding through it at 5 m/s.
        gate = &spawn(R"({"name": "Gate", "tag": "Finish", "transform": {"position": [5, 0, 0]},
          "components": [{"type": "BoxCollider", "isTrigger": true}]})");
        car = &spawn(R"({"name": "Car", "tag": "Player",
          "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "useGravity": false}]})");
        car->getComponent<Rigidbody>()->setVelocity({5, 0, 0});
        gateEars = &gate->addComponent<Ears>();
        carEars = &car->addComponent<Ears>();
    }
    float carX() const { return car->transform().position().x; }

    GameObject *gate = nullptr, *car = nullptr;
    Ears *gateEars = nullptr, *carEars = nullptr;
};

TEST_F(TriggerTest, BothObjectsHearEnterAndExitWithTheOthersTagAfterTheStep) {
    int enteredAtStep = -1;
    for (int i = 0; i < 150 && carEars->heard.size() < 2; ++i) {
        steps(1);
        if (enteredAtStep < 0 && !carEars->heard.empty()) enteredAtStep = i;
    }
    EXPECT_EQ(gateEars->heard, (std::vector<std::string>{"enter Player", "exit Player"}));
    EXPECT_EQ(carEars->heard, (std::vector<std::string>{"enter Finish", "exit Finish"}));
    // The faces meet at x = 4: the first overlap is the step that starts past it,
    // and the car hears it with its Transform already at the step's end.
    ASSERT_EQ(carEars->atX.size(), 2u);
    EXPECT_GT(carEars->atX[0], 4.0f);
    EXPECT_LT(carEars->atX[0], 4.25f);
    EXPECT_GT(carEars->atX[1], 6.0f);
    EXPECT_LT(carEars->atX[1], 6.25f);
    EXPECT_GT(enteredAtStep, 35);
}

TEST_F(TriggerTest, WhatAListenerChangesTakesEffectFromTheNextStep) {
    gateEars->sendBack = true;
    for (int i = 0; i < 60 && gateEars->heard.empty(); ++i) steps(1);
    ASSERT_EQ(gateEars->heard.size(), 1u);
    steps(1);
    EXPECT_LT(carX(), 0.2f);  // back at the start and moving on
    EXPECT_GT(carX(), 0.0f);
    steps(1);
    EXPECT_EQ(gateEars->heard, (std::vector<std::string>{"enter Player", "exit Player"}));
}

TEST_F(TriggerTest, AVisitorThatIsSwitchedOffInsideLeavesAtTheNextStep) {
    for (int i = 0; i < 60 && gateEars->heard.empty(); ++i) steps(1);
    ASSERT_EQ(gateEars->heard.size(), 1u);
    car->setActive(false);
    steps(1);
    EXPECT_EQ(gateEars->heard, (std::vector<std::string>{"enter Player", "exit Player"}));
    EXPECT_EQ(carEars->heard, (std::vector<std::string>{"enter Finish"}));  // an inactive object hears nothing
}

TEST_F(TriggerTest, FixedThingsNeverMeetAndLayersThatIgnoreEachOtherNeitherDo) {
    spawn(R"({"name": "Post", "transform": {"position": [5, 0, 0]}, "components": [{"type": "SphereCollider"}]})");
    car->getComponent<BoxCollider>()->layer = 4;
    car->getComponent<BoxCollider>()->rebuild();
    Physics::ignoreLayerCollision(0, 4);
    steps(150);
    EXPECT_TRUE(gateEars->heard.empty());
    EXPECT_TRUE(carEars->heard.empty());
    EXPECT_GT(carX(), 10.0f);  // and it went through the post
}

}  // namespace
