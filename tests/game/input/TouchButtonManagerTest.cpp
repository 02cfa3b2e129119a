// Fingers on the driving buttons: each finger is bound to the one button it
// landed on and followed by id from frame to frame.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/TouchButton.h"
#include "game/input/TouchButtonManager.h"
#include "game/ui/UIManagerK.h"

using namespace game;
using engine::TouchAction;
using engine::Vec2;

namespace {

// Spots in reference pixels (y up from the bottom left) on a 1920 x 1080
// screen; buttons are 200 x 200 around their spot.
const std::map<std::string, Vec2> kSpots = {
    {"left", {200, 200}},     {"right", {450, 200}},   {"brake", {1250, 200}}, {"covered", {1350, 200}},
    {"gas", {1600, 200}},     {"gasEdge", {1680, 200}}, {"overlap", {1650, 200}}, {"beside", {900, 600}},
    {"horn", {1780, 200}},
};

// Builds the pedals on the game's canvas and writes their events to journal_. A test queues finger
// changes by spot name with finger(), then calls frame() to run one frame and compare what fired.
class TouchButtonsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas_ = &UIManagerK::Instance().canvasTrans->gameObject();
        auto& manager = engine::GameObject::create("GameScene").addComponent<TouchButtonManager>();
        manager_ = &manager;
        // The order of this list decides who gets a finger where buttons overlap, so gas has to
        // come before the horn.
        for (auto [name, at] : {std::pair{"left", Vec2{200, 200}}, {"right", {450, 200}}, {"brake", {1300, 200}},
                                {"gas", {1600, 200}}})
            manager.touchButtons.push_back(&button(name, at, canvas_));
        // The horn sticks out of the gas pedal (its child, so neither covers
        // the other) and comes after it in the list.
        manager.touchButtons.push_back(&button("horn", {250, 100}, &buttons_["gas"]->gameObject()));
        // A panel corner over the right half of the brake.
        widget("Cover", {1350, 200}, {100, 200});
        // Lets the manager and buttons start before any finger lands.
        frames(1);
        // The gesture test calls SetUp again on the same fixture, so the journal may still hold
        // events from an earlier run.
        journal_.clear();
    }

    // Without a parent the widget goes on the canvas, over the siblings made before it; this is
    // how the cover and the pause panel come to lie on top.
    engine::GameObject& widget(const std::string& name, Vec2 at, Vec2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = engine::createUiObject(name, parent ? parent : canvas_);
        engine::RectTransform& r = *engine::rectTransformOf(o);
        r.setAnchorMin({0, 0});
        r.setAnchorMax({0, 0});
        r.setSizeDelta(size);
        r.setAnchoredPosition(at);
        o.addComponent<engine::Image>();
        return o;
    }

    TouchButton& button(const std::string& name, Vec2 at, engine::GameObject* parent) {
        auto& b = widget(name, at, {200, 200}, parent).addComponent<TouchButton>();
        // The listeners stay for as long as the button, so they hold the name by value.
        b.onTouchDown.subscribe([this, name](Vec2) { journal_.push_back(name + "+"); });
        b.onTouchDrag.subscribe([this, name](Vec2) { journal_.push_back(name + "~"); });
        b.onTouchUp.subscribe([this, name] { journal_.push_back(name + "-"); });
        // Later SetUp calls overwrite the pointer under the same name, so look buttons up here
        // after a restart.
        buttons_[name] = &b;
        return b;
    }

    static Vec2 screen(const std::string& spot) {
        const Vec2 p = kSpots.at(spot);
        // Touches count y from the top: gas at (1600, 200) is touched at (1600, 880).
        return {p.x, 1080 - p.y};
    }
    void finger(TouchAction action, int id, const std::string& spot) {
        // Only queues the change; several calls before one frame() make fingers land or lift
        // together.
        engine::InputSystem::current().queueTouch(action, id, screen(spot));
    }
    // One frame; what the buttons fired in it.
    std::string frame() {
        frames(1);
        std::string seen;
        for (auto& e : journal_) seen += (seen.empty() ? "" : " ") + e;
        // Emptied after reading, so an event that comes a frame late shows up in the wrong frame's
        // text and fails there.
        journal_.clear();
        return seen;
    }

    engine::GameObject* canvas_ = nullptr;
    TouchButtonManager* manager_ = nullptr;
    std::map<std::string, TouchButton*> buttons_;
    std::vector<std::string> journal_;
};

// One change of one finger; the spot is a key of kSpots, and an unknown one throws in screen().
struct FingerOp {
    TouchAction action;
    int id;
    const char* spot;
};
// One frame. Empty ops mean that no finger changes, but held fingers still drag, so fired need not
// be empty.
struct Step {
    std::vector<FingerOp> ops;
    const char* fired;  // the frame's events, "gas+" press, "gas~" drag, "gas-" release
};
// Steps run one after another from a fresh scene. In the sliding gesture the finger presses gas in
// frame 0 and leaves it in frame 1, which fires "gas-" at once. Coming back in frame 2 fires
// nothing, because a button takes a finger only where it lands.
struct Gesture {
    const char* name;
    std::vector<Step> steps;
};

constexpr auto D = TouchAction::Down;
constexpr auto M = TouchAction::Move;
constexpr auto U = TouchAction::Up;

// A lifted finger is still reported (ended) in the frame it lifts and gone
// the frame after: the release comes when it is gone.
const Gesture kGestures[] = {
    {"two fingers on gas and left at once",
     {{{{D, 1, "gas"}, {D, 2, "left"}}, "gas+ left+"},
      {{}, "gas~ left~"},
      {{{M, 1, "gasEdge"}}, "gas~ left~"},
      {{{U, 1, "gasEdge"}, {U, 2, "left"}}, "gas~ left~"},
      {{}, "gas- left-"},
      {{}, ""}}},
    {"two fingers on one button, each lift its own release",
     {{{{D, 1, "gas"}, {D, 2, "gasEdge"}}, "gas+ gas+"},
      {{{U, 1, "gas"}}, "gas~ gas~"},
      {{}, "gas- gas~"},
      {{{U, 2, "gasEdge"}}, "gas~"},
      {{}, "gas-"}}},
    {"sliding off releases at once, sliding back does not press",
     {{{{D, 1, "gas"}}, "gas+"},
      {{{M, 1, "beside"}}, "gas-"},
      {{{M, 1, "gas"}}, ""},
      {{}, ""},
      {{{U, 1, "gas"}}, ""},
      {{}, ""}}},
    {"a finger that starts beside the buttons never presses one",
     {{{{D, 3, "beside"}}, ""}, {{{M, 3, "gas"}}, ""}, {{}, ""}, {{{U, 3, "gas"}}, ""}, {{}, ""}}},
    {"a spot under a panel does not press the button below",
     {{{{D, 1, "covered"}}, ""}, {{{M, 1, "brake"}}, ""}, {{{D, 2, "brake"}}, "brake+"}, {{}, "brake~"}}},
    {"overlapping buttons: the earlier in the list takes the finger",
     {{{{D, 1, "overlap"}}, "gas+"}, {{{M, 1, "horn"}}, "gas-"}, {{{D, 2, "horn"}}, "horn+"}}},
    {"a finger sliding onto a panel over its button is released",
     {{{{D, 1, "brake"}}, "brake+"}, {{{M, 1, "covered"}}, "brake-"}}},
};

TEST_F(TouchButtonsTest, GesturesFireTheirButtonsEventsFrameByFrame) {
    for (const Gesture& g : kGestures) {
        SCOPED_TRACE(g.name);
        // Each gesture gets a new engine, so a finger left down by the last one, as in the panel
        // gestures, cannot carry over. The fixture is already set up on entry, so TearDown comes
        // first, and the last SetUp is undone by the test framework.
        TearDown();
        SetUp();
        int frameNumber = 0;
        for (const Step& s : g.steps) {
            // The whole step is queued before the frame runs, so its fingers change at the same
            // moment.
            for (const FingerOp& op : s.ops) finger(op.action, op.id, op.spot);
            EXPECT_EQ(frame(), s.fired) << "frame " << frameNumber;
            ++frameNumber;
        }
        // No gesture uses more than two fingers, and each finger has at most one entry.
        EXPECT_TRUE(manager_->touchButtonMap.size() <= 2);
    }
}

TEST_F(TouchButtonsTest, ABoundFingerIsInTheMapExactlyWhileItsButtonHoldsIt) {
    finger(D, 1, "gas");
    // This finger lands on no button, so it must not get an entry, not even an empty one.
    finger(D, 2, "beside");
    frame();
    ASSERT_EQ(manager_->touchButtonMap.size(), 1u);
    EXPECT_EQ(manager_->touchButtonMap.at(1).get(), buttons_["gas"]);
    // The binding is kept on both sides, by finger in the manager's map and by id in the button;
    // the two have to change together.
    EXPECT_TRUE(buttons_["gas"]->activeTouches.contains(1));
    EXPECT_TRUE(buttons_["gas"]->isHeld());
    finger(U, 1, "gas");
    frame();
    // The lifted finger is still reported in the first frame and gone in the second, which is when
    // both sides let go.
    frame();
    EXPECT_TRUE(manager_->touchButtonMap.empty());
    EXPECT_FALSE(buttons_["gas"]->isHeld());
}

TEST_F(TouchButtonsTest, PressDragAndReleaseWriteTheirLogLines) {
    finger(D, 4, "gas");
    frame();
    // The text says that gas was pressed. The position is in screen pixels from the top left, with
    // two decimals: 1080 - 200 = 880.
    EXPECT_TRUE(log.contains("gas 按下 (ID:4) 位置(POS:(1600.00, 880.00))"));
    EXPECT_TRUE(log.contains("TouchDown:True"));
    // Means "not covered": the log also tells how the check for widgets on top came out.
    EXPECT_TRUE(log.contains("未遮挡"));
    frame();
    EXPECT_TRUE(log.contains("gas 拖拽 (ID:4) 位置(POS:(1600.00, 880.00))"));
    EXPECT_TRUE(log.contains("TouchDrag:True"));
    finger(U, 4, "gas");
    frame();
    frame();
    EXPECT_TRUE(log.contains("gas 释放 (ID:4)"));
    EXPECT_TRUE(log.contains("TouchUp:True"));
    EXPECT_TRUE(log.contains("Released touch 4 from button gas"));

    // The gas press above logged 按下 (pressed), which must be absent below, and 遮挡 (covered) is
    // part of its 未遮挡, so the old lines have to go first.
    log.clear();
    finger(D, 5, "covered");
    frame();
    EXPECT_TRUE(log.contains("遮挡"));
    EXPECT_FALSE(log.contains("按下"));
}

TEST_F(TouchButtonsTest, TheButtonIsPressedColouredUntilItsLastFingerLifts) {
    TouchButton& gas = *buttons_["gas"];
    // Reads the image anew at each call, so the checks below see the current colour.
    const auto colour = [&] { return gas.buttonImage->color; };
    EXPECT_EQ(colour(), gas.normalColor);
    finger(D, 1, "gas");
    // gasEdge, at x 1680, also lies within the horn, which begins at 1650; gas gets the finger as
    // the earlier one in the list.
    finger(D, 2, "gasEdge");
    frame();
    EXPECT_EQ(colour(), gas.pressedColor);
    finger(U, 1, "gas");
    frame();
    frame();
    // Finger 1 has been released, but finger 2 still holds the button, so the colour must not go
    // back yet.
    EXPECT_EQ(colour(), gas.pressedColor);
    finger(U, 2, "gasEdge");
    frame();
    frame();
    EXPECT_EQ(colour(), gas.normalColor);
}

TEST_F(TouchButtonsTest, DisablingAPressedButtonReleasesItsFingersWithoutAnEvent) {
    TouchButton& gas = *buttons_["gas"];
    // Set before the button is disabled, because that call puts the colour on the image.
    gas.disabledColor = {0.5f, 0.5f, 0.5f, 1};
    finger(D, 1, "gas");
    finger(D, 2, "gasEdge");
    EXPECT_EQ(frame(), "gas+ gas+");
    // Takes effect within the call, without a frame: the fingers leave the button and the map, and
    // the release is logged. onTouchUp does not fire, so a listener that pairs presses with
    // releases must handle disabling itself.
    manager_->SetButtonEnabled(gas, false);
    EXPECT_TRUE(gas.activeTouches.empty());
    EXPECT_TRUE(manager_->touchButtonMap.empty());
    EXPECT_EQ(gas.buttonImage->color, gas.disabledColor);
    EXPECT_TRUE(log.contains("Released touch 1 from button gas"));
    // Both fingers are still down, yet they neither drag nor bind again.
    EXPECT_EQ(frame(), "");
    // Disabled, it takes no new finger; enabled again, it does.
    finger(D, 3, "gas");
    EXPECT_EQ(frame(), "");
    manager_->SetButtonEnabled(gas, true);
    EXPECT_EQ(gas.buttonImage->color, gas.normalColor);
    finger(D, 4, "gas");
    // One press, from finger 4. Fingers 1 to 3 are still resting on gas, but they landed before it
    // was enabled again.
    EXPECT_EQ(frame(), "gas+");
}

// A panel that opens over the gas in the frame the finger lifts: the
// finger still releases the gas with its event.
TEST_F(TouchButtonsTest, AFingerLiftingAsAPanelCoversItsButtonStillReleasesIt) {
    finger(D, 1, "gas");
    EXPECT_EQ(frame(), "gas+");
    EXPECT_EQ(frame(), "gas~");
    finger(U, 1, "gas");
    // The frame of the lift still counts as a drag, so the release is open when the panel appears.
    EXPECT_EQ(frame(), "gas~");
    // Centred and as large as the reference screen, so it covers gas wherever the finger was.
    widget("PausePanel", {960, 540}, {1920, 1080});
    // Once a finger is gone, its release no longer depends on what lies on top; otherwise the gas
    // would stay held behind the panel.
    EXPECT_EQ(frame(), "gas-");
    EXPECT_FALSE(buttons_["gas"]->isHeld());
}

TEST_F(TouchButtonsTest, AHiddenButtonTakesNoFinger) {
    // Hides the object itself, without SetButtonEnabled; the button stays in the manager's list
    // and must be passed over there.
    buttons_["gas"]->gameObject().setActive(false);
    finger(D, 1, "gas");
    EXPECT_EQ(frame(), "");
    EXPECT_TRUE(manager_->touchButtonMap.empty());
}

// Uses the bare engine, without the canvas and pedals of TouchButtonsTest, so the manager's list
// stays empty.
class TouchButtonManagerAloneTest : public testing_support::EngineTest {};

TEST_F(TouchButtonManagerAloneTest, WithoutButtonsEveryFrameRunsAndBindsNothing) {
    auto& manager = engine::GameObject::create("GameScene").addComponent<TouchButtonManager>();
    engine::InputSystem::current().queueTouch(TouchAction::Down, 1, {10, 10});
    // The finger stays down through three frames, so the manager meets the empty list with a
    // landing finger and with a resting one.
    frames(3);
    // The text says that the panel has no TouchButton; the manager reports the empty list and
    // keeps running.
    EXPECT_TRUE(log.contains("面板没有TouchButton"));
    EXPECT_TRUE(manager.touchButtonMap.empty());
}

}  // namespace
