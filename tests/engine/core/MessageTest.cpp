/*
 * Checks how a text message, addressed by object name and method, gets from the queue to the
 * handler a component registered in awake. send queues it and the next frame delivers it to one
 * object. A message that finds no receiver, or whose handler throws, is logged and dropped, and
 * those behind it still arrive. The size limit is applied in send, and repeated log lines are
 * folded only while a message is being handled.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Receiver : Component {
    std::vector<std::string> got;
    void awake() override {
        // The "msg:" prefix shows that an entry came through this handler, and adds the 4 bytes
        // that the size test counts in.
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
    // Added while the object is still active, so awake has run and the handlers are registered;
    // the message fails only because the object is inactive when it is delivered.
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
    // The namesake was created first, so going by creation order would pick it; this call is what
    // makes the second one win.
    dontDestroyOnLoad(survivor.gameObject());
    GameObject& doomed = GameObject::create("Truck");
    doomed.addComponent<Receiver>();
    GameObject& doomedParent = GameObject::create("Trailer");
    // The wheel is not destroyed itself, only its parent is, so a check of the named object alone
    // would still deliver to it.
    GameObject::create("Wheel", &doomedParent).addComponent<Receiver>();
    auto& liveTruck = GameObject::create("Truck").addComponent<Receiver>();
    auto& liveWheel = GameObject::create("Wheel").addComponent<Receiver>();
    // Both objects still exist when the messages are delivered, as destruction waits for the end
    // of the frame.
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

namespace {

struct Chatty : Component {
    void awake() override {
        onMessage("callMsg", [](const std::string& p) {
            for (char piece : p) Log::error(piece == 'x' ? "bad piece" : "other piece");
        });
    }
};

}  // namespace

TEST_F(MessageTest, APayloadOverTheLimitIsDroppedAsItArrivesAndTheNextOneComes) {
    auto& r = GameObject::create("ClientIdeMessage").addComponent<Receiver>();
    engine().messages().send("ClientIdeMessage", "callMsg", std::string(MessageQueue::kMaxPayloadBytes + 1, 'a'));
    // The refusal happens within send: nothing is pending even before a frame runs. A payload of
    // exactly the limit, 1048576 bytes, is accepted below.
    EXPECT_EQ(engine().messages().pending(), 0u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "callMsg to \"ClientIdeMessage\": a payload of 1048577 bytes is over"));
    engine().messages().send("ClientIdeMessage", "callMsg", std::string(MessageQueue::kMaxPayloadBytes, 'b'));
    frames(1);
    ASSERT_EQ(r.got.size(), 1u);
    EXPECT_EQ(r.got[0].size(), 4 + MessageQueue::kMaxPayloadBytes);
}

// A payload of many bad pieces logs each kind a few times and then counts;
// lines outside a message's handling are never folded.
TEST_F(MessageTest, RepeatedLinesOfOneMessageAreFoldedIntoACount) {
    GameObject::create("ClientIdeMessage").addComponent<Chatty>();
    // The first three x lines are logged and the other 1000 - 3 = 997 counted; the count is
    // written once a different line follows. The last two x begin a new run of fewer than three,
    // so both appear in full.
    engine().messages().send("ClientIdeMessage", "callMsg", std::string(1000, 'x') + "yyxx");
    frames(1);
    std::vector<std::string> lines;
    for (const auto& l : log.lines()) lines.push_back(l.text);
    EXPECT_THAT(lines, ElementsAre("bad piece", "bad piece", "bad piece", "(the line above 997 more times)",
                                   "other piece", "other piece", "bad piece", "bad piece"));
    log.clear();
    for (int i = 0; i < 5; ++i) Log::info("outside");
    EXPECT_EQ(log.lines().size(), 5u);
}
