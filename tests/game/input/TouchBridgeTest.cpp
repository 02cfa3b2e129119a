// The browser page's touches through the bridge on "EventSystem": the touch
// table, the event texts, and the bridge standing in as the event system's
// input, run natively with the browser side assumed.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/KeWebGLTouchInputOverride.h"
#include "game/input/TouchButtonManager.h"
#include "game/ui/UIManagerK.h"

using namespace game;
using engine::LogLevel;
using engine::TouchPhase;

namespace {

// Feeds the bridge with the texts a page would send and reads back its touch table. The bridge is
// made on first use, so a test decides when it comes to life.
class TouchBridgeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The assumption must stand before a bridge is added, as the bridge looks at the platform
        // at that moment.
        KeWebGLTouchInputOverride::assumeBrowserBuild(true);
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The setting is static and outlives the engine. Left on, it would reach
        // PassiveTouchBridgeTest, which needs the native platform.
        KeWebGLTouchInputOverride::assumeBrowserBuild(std::nullopt);
    }
    KeWebGLTouchInputOverride& bridge() {
        // The object starts out as "Bridge", and the bridge renames it to "EventSystem"; messages
        // sent to that name depend on this.
        if (!bridge_) bridge_ = &engine::GameObject::create("Bridge").addComponent<KeWebGLTouchInputOverride>();
        return *bridge_;
    }
    // As the page sends it: a message to the object by name, handled next frame.
    void page(const std::string& method, const std::string& text) {
        // Makes sure there is a receiver before the message is queued.
        bridge();
        engine().messages().send("EventSystem", method, text);
    }
    const engine::Touch* touch(int id) {
        // The result points into the bridge's own table, so ask for it again after a frame or a
        // message rather than keep it.
        for (const TouchData& t : bridge()._touches)
            if (t.touch.fingerId == id) return &t.touch;
        return nullptr;
    }

    KeWebGLTouchInputOverride* bridge_ = nullptr;
};

TEST_F(TouchBridgeTest, AStartAndAMoveMakeATouchWithItsDelta) {
    // The fields are identifier, x, y and time stamp; this stamp does not fit into 32 bits.
    page("OnWebGLTouchStart", "3,120.5,480,638712345678");
    frames(1);
    ASSERT_NE(touch(3), nullptr);
    EXPECT_EQ(touch(3)->position, (engine::Vec2{120.5f, 480}));
    EXPECT_EQ(touch(3)->phase, TouchPhase::Began);
    EXPECT_TRUE(log.contains("Touch start: id=3, x=120.5, y=480"));
    // Held still, it keeps its phase from frame to frame.
    frames(2);
    EXPECT_EQ(touch(3)->phase, TouchPhase::Began);

    page("OnWebGLTouchMove", "3,130.5,470,638712345700");
    frames(1);
    // The delta is the new position less the last one: 130.5 - 120.5 and 470 - 480. The page's y
    // is kept as sent, so moving up is negative.
    EXPECT_EQ(touch(3)->deltaPosition, (engine::Vec2{10, -10}));
    EXPECT_EQ(touch(3)->phase, TouchPhase::Moved);
    EXPECT_TRUE(log.contains("Touch move: id=3, x=130.5, y=470"));
    EXPECT_EQ(bridge()._touchStartCount, 1);
    EXPECT_EQ(bridge()._touchMoveCount, 1);
}

TEST_F(TouchBridgeTest, AnEndedTouchIsSeenForTheRestOfItsFrameThenLeaves) {
    page("OnWebGLTouchStart", "3,10,10,1");
    frames(1);
    page("OnWebGLTouchEnd", "3,12,10,2");
    // Delivered, not yet past the frame's end: still in the table, ended.
    engine().messages().dispatch();
    ASSERT_NE(touch(3), nullptr);
    EXPECT_EQ(touch(3)->phase, TouchPhase::Ended);
    // An ended touch still counts, so code that polls in this frame can see the end.
    EXPECT_EQ(bridge().touchCount(), 1);
    frames(1);
    EXPECT_EQ(touch(3), nullptr);
    EXPECT_TRUE(log.contains("Touch end: id=3, x=12, y=10"));
}

TEST_F(TouchBridgeTest, MalformedTextsAreLoggedAndDropped) {
    // The first three fail on the number of fields, where an empty text counts as one field. The
    // others have four and fail in the field named; 4294967296 is 2 to the power of 32, one more
    // than 32 bits hold. Some rows give just the beginning of the message.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"3,120", "Invalid touch data format: 3,120 (length: 2)"},
        {"", "Invalid touch data format:  (length: 1)"},
        {"1,2,3,4,5", "Invalid touch data format: 1,2,3,4,5 (length: 5)"},
        {"x,1,2,3", "Error parsing touch data: identifier \"x\""},
        {"4294967296,1,2,3", "Error parsing touch data: identifier"},
        {"1,NaN,2,3", "Error parsing touch data: x \"NaN\" is not a finite number"},
        {"1,2,inf,3", "Error parsing touch data: y"},
        {"1,2,3,4.5", "Error parsing touch data: time stamp"},
        {"1,2 px,3,4", "Error parsing touch data: x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, an error from an earlier row could satisfy the check for this one.
        log.clear();
        page("OnWebGLTouchStart", c.text);
        frames(1);
        EXPECT_TRUE(log.contains(LogLevel::Error, c.error));
        // A bad field rejects the whole text; no half-filled touch stays in the table.
        EXPECT_EQ(bridge()._touches.size(), 0u);
    }
    // Spaces and a plus sign around the numbers are fine.
    page("OnWebGLTouchStart", " 7 , +1.5e2 , 20 , 99 ");
    frames(1);
    ASSERT_NE(touch(7), nullptr);
    EXPECT_EQ(touch(7)->position, (engine::Vec2{150, 20}));
}

TEST_F(TouchBridgeTest, EventsForUnknownTouchesWarnAndChangeNothing) {
    // No touch 9 was ever started. An event that comes late or twice must not create one, so it is
    // answered with a warning that names the event.
    for (auto [method, word] : {std::pair{"OnWebGLTouchMove", "move"}, {"OnWebGLTouchEnd", "end"},
                                {"OnWebGLTouchCancel", "cancel"}}) {
        page(method, "9,1,1,1");
        frames(1);
        EXPECT_TRUE(log.contains(LogLevel::Warning, std::string("Touch ") + word + " received for unknown identifier: 9"));
    }
    EXPECT_TRUE(bridge()._touches.empty());
}

TEST_F(TouchBridgeTest, ATableOfStartsWithoutEndsStopsGrowing) {
    // The 40 starts are delivered in a single frame. The number must stay above kMaxTouches, or
    // nothing is dropped and the warning never comes.
    for (int id = 0; id < 40; ++id) page("OnWebGLTouchStart", std::to_string(id) + ",1,1,1");
    frames(1);
    EXPECT_EQ(bridge()._touches.size(), KeWebGLTouchInputOverride::kMaxTouches);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Touch start dropped"));
}

TEST_F(TouchBridgeTest, ItIsTheEventSystemsInputWhileEnabled) {
    KeWebGLTouchInputOverride& b = bridge();
    EXPECT_EQ(b.gameObject().name(), "EventSystem");
    auto& events = engine::EventSystem::current();
    // Being added is enough to take over the event system's input; no frame has run yet.
    EXPECT_TRUE(events.isInputSource(b));
    EXPECT_FALSE(b.mousePresent());
    page("OnWebGLTouchStart", "1,5,6,1");
    page("OnWebGLTouchCancel", "1,5,6,2");
    // Both messages are handled in the same frame, so the touch is counted as started and as
    // cancelled, and the table is empty afterwards.
    frames(1);
    // Disabling hands the input back and logs the counts so far; enabling takes the input again
    // and starts the counts from 0.
    b.setEnabled(false);
    EXPECT_FALSE(events.isInputSource(b));
    EXPECT_TRUE(log.contains("Touch events: Start=1, Move=0, End=0, Cancel=1"));
    b.setEnabled(true);
    EXPECT_TRUE(events.isInputSource(b));
    EXPECT_EQ(b._touchStartCount, 0);

    // Out of range: an empty record and a warning.
    EXPECT_EQ(b.touch(2).fingerId, 0);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "GetTouch: index 2 out of range, touchCount=0"));
}

TEST_F(TouchBridgeTest, ASecondOneGivesWay) {
    KeWebGLTouchInputOverride& first = bridge();
    engine::GameObject& other = engine::GameObject::create("Another");
    other.addComponent<KeWebGLTouchInputOverride>();
    // The second bridge is removed by the time this frame is over, and the first keeps working.
    frames(1);
    auto all = engine::GameObject::findObjectsOfType<KeWebGLTouchInputOverride>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], &first);
    // The losing component leaves its object in place and does not rename it, so messages to
    // "EventSystem" still have one receiver.
    EXPECT_EQ(other.name(), "Another");
}

// Gas and steering held together, the fingers coming from the page.
TEST_F(TouchBridgeTest, TwoFingersFromThePageHoldTwoButtonsAtOnce) {
    bridge();
    engine::GameObject& canvas = UIManagerK::Instance().canvasTrans->gameObject();
    auto& manager = engine::GameObject::create("GameScene").addComponent<TouchButtonManager>();
    std::string fired;
    for (const auto& [button, x] : {std::pair{"left", 200.0f}, {"gas", 1600.0f}}) {
        // The listeners outlive this turn of the loop, so they keep their own copy of the name and
        // refer only to fired, which lasts for the whole test.
        const std::string name = button;
        engine::GameObject& o = engine::createUiObject(name, &canvas);
        auto& r = *engine::rectTransformOf(o);
        r.setAnchorMin({0, 0});
        r.setAnchorMax({0, 0});
        r.setSizeDelta({200, 200});
        r.setAnchoredPosition({x, 200});
        o.addComponent<engine::Image>();
        auto& b = o.addComponent<TouchButton>();
        b.onTouchDown.subscribe([&fired, name](engine::Vec2) { fired += name + "+ "; });
        b.onTouchUp.subscribe([&fired, name] { fired += name + "- "; });
        manager.touchButtons.push_back(&b);
    }
    frames(1);
    // The page counts y from the top: 880 is 1080 - 200, the height of both buttons.
    page("OnWebGLTouchStart", "11,1600,880,1");
    page("OnWebGLTouchStart", "12,200,880,1");
    frames(1);
    // Events follow the order in which the fingers landed, although left comes before gas in the
    // manager's list.
    EXPECT_EQ(fired, "gas+ left+ ");
    // The page sends nothing while fingers rest, so the holds must last through frames without
    // messages.
    frames(5);
    // The map is keyed by the page's own touch identifiers.
    EXPECT_TRUE(manager.touchButtonMap.at(11)->isHeld());
    EXPECT_TRUE(manager.touchButtonMap.at(12)->isHeld());
    page("OnWebGLTouchEnd", "11,1600,880,2");
    // The first frame shows the finger as ended; the button is released in the second, when the
    // finger has left the table.
    frames(2);
    EXPECT_EQ(fired, "gas+ left+ gas- ");
    EXPECT_TRUE(manager.touchButtonMap.contains(12));
    page("OnWebGLTouchEnd", "12,200,880,3");
    frames(2);
    EXPECT_EQ(fired, "gas+ left+ gas- left- ");
}

// Uses the plain engine fixture without assumeBrowserBuild, so the bridge finds the native
// platform.
class PassiveTouchBridgeTest : public testing_support::EngineTest {};

TEST_F(PassiveTouchBridgeTest, OutsideTheBrowserItLeavesTheEngineInputAlone) {
    // The object is given the name the messages are sent to, so they do reach the bridge and it is
    // the bridge that ignores them.
    auto& b = engine::GameObject::create("EventSystem").addComponent<KeWebGLTouchInputOverride>();
    EXPECT_TRUE(log.contains("Not in WebGL platform, using default input system"));
    EXPECT_FALSE(engine::EventSystem::current().isInputSource(b));
    engine().messages().send("EventSystem", "OnWebGLTouchStart", "3,1,1,1");
    engine().messages().send("EventSystem", "OnWebGLTouchStart", "broken");
    frames(1);
    EXPECT_EQ(b.touchCount(), 0);
    EXPECT_TRUE(b._touches.empty());
    // The broken text logs no error either: a passive bridge does not parse what it is sent.
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

}  // namespace
