#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Receiver : Component {
    std::vector<std::string> got;
    void awake() override {
        onMessage("callMsg", [this](const std::string& p) { got.push_back("msg:" + p); });
        onMessage("callFail", [](const std::string&) { throw std::runtime_error("bad payload"); });
    }
};

using MessageTest = testing_support::EngineTest;

TEST_F(MessageTest, DeliveredAtTheNextFrameInArrivalOrder) {
    auto& r = GameObject::create("ClientIdeMessage").addComponent<Receiver>();
    engine().messages().send("ClientIdeMessage", "callMsg", "1");
    engine().messages().send("ClientIdeMessage", "callMsg", "2");
    EXPECT_TRUE(r.got.empty());
    frames(1);
    EXPECT_THAT(r.got, ElementsAre("msg:1", "msg:2"));
}

TEST_F(MessageTest, MissingObjectMethodOrFailingHandlerIsLoggedAndDropped) {
    auto& r = GameObject::create("ClientIdeMessage").addComponent<Receiver>();
    auto& hidden = GameObject::create("Hidden");
    hidden.addComponent<Receiver>();
    hidden.setActive(false);
    engine().messages().send("Nobody", "callMsg", "x");
    engine().messages().send("Hidden", "callMsg", "x");
    engine().messages().send("ClientIdeMessage", "callNothing", "x");
    engine().messages().send("ClientIdeMessage", "callFail", "x");
    engine().messages().send("ClientIdeMessage", "callMsg", "after");
    frames(1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "no active object named \"Nobody\""));
    EXPECT_TRUE(log.contains(LogLevel::Error, "no active object named \"Hidden\""));
    EXPECT_TRUE(log.contains(LogLevel::Error, "has no receiver for it"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "message callFail failed: bad payload"));
    EXPECT_THAT(r.got, ElementsAre("msg:after"));
    EXPECT_EQ(engine().messages().pending(), 0u);
}

// A message reaches one object: the live one, and among namesakes the one
// that survives scene loads (a host's receiver), not one in the scene.
TEST_F(MessageTest, TheSurvivorOfSceneLoadsWinsAndObjectsBeingDestroyedAreSkipped) {
    auto& namesake = GameObject::create("ClientIdeMessage").addComponent<Receiver>();
    auto& survivor = GameObject::create("ClientIdeMessage").addComponent<Receiver>();
    dontDestroyOnLoad(survivor.gameObject());
    GameObject& doomed = GameObject::create("Truck");
    doomed.addComponent<Receiver>();
    GameObject& doomedParent = GameObject::create("Trailer");
    GameObject::create("Wheel", &doomedParent).addComponent<Receiver>();
    auto& liveTruck = GameObject::create("Truck").addComponent<Receiver>();
    auto& liveWheel = GameObject::create("Wheel").addComponent<Receiver>();
    destroy(&doomed);
    destroy(&doomedParent);
    engine().messages().send("ClientIdeMessage", "callMsg", "answer");
    engine().messages().send("Truck", "callMsg", "truck");
    engine().messages().send("Wheel", "callMsg", "wheel");
    frames(1);
    EXPECT_THAT(survivor.got, ElementsAre("msg:answer"));
    EXPECT_TRUE(namesake.got.empty());
    EXPECT_THAT(liveTruck.got, ElementsAre("msg:truck"));
    EXPECT_THAT(liveWheel.got, ElementsAre("msg:wheel"));
}

}  // namespace
