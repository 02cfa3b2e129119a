// The stand-alone button: every finger over it fires by its phase, frame by
// frame, and only where it is the top-most widget.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/GameButton.h"

using namespace game;
using engine::TouchAction;
using engine::Vec2;

namespace {

// Puts one button on a canvas and has its three events append words to fired_, so a test can
// compare a whole frame's events, with their order, as one string.
class GameButtonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& canvas = engine::createUiObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        button_ = &widget(canvas, "brake", {500, 500}).addComponent<GameButton>();
        button_->onTouchDown.subscribe([this] { fired_ += "down "; });
        button_->onTouchDrag.subscribe([this] { fired_ += "drag "; });
        button_->onTouchUp.subscribe([this] { fired_ += "up "; });
        // A label over the button's right half, and a stranger named like it.
        widget(button_->gameObject(), "label", {150, 100});
        widget(canvas, "brake", {1500, 500});
        frames(1);
    }
    // Both anchors sit at the parent's lower left corner, so a position counts from there with y
    // up, for children of the button as well.
    static engine::GameObject& widget(engine::GameObject& parent, const char* name, Vec2 at) {
        engine::GameObject& o = engine::createUiObject(name, &parent);
        auto& r = *engine::rectTransformOf(o);
        r.setAnchorMin({0, 0});
        r.setAnchorMax({0, 0});
        r.setSizeDelta({200, 200});
        r.setAnchoredPosition(at);
        o.addComponent<engine::Image>();
        return o;
    }
    std::string frame() {
        frames(1);
        // Taking the text also empties it, so each expectation sees one frame's events and no
        // earlier ones.
        return std::exchange(fired_, "");
    }
    static void finger(TouchAction a, int id, Vec2 at) { engine::InputSystem::current().queueTouch(a, id, at); }

    GameButton* button_ = nullptr;
    std::string fired_;
};

// The button covers x 400 to 600 and its label x 450 to 650, so 420 touches the button alone and
// 580 both. Touches count y from the top, hence 1080 - 500.
constexpr Vec2 kOnButton{420, 1080 - 500};
constexpr Vec2 kOnLabel{580, 1080 - 500};
constexpr Vec2 kOnStranger{1500, 1080 - 500};

TEST_F(GameButtonTest, EachFingerOverItFiresByItsPhase) {
    finger(TouchAction::Down, 1, kOnButton);
    EXPECT_EQ(frame(), "down ");
    EXPECT_EQ(frame(), "drag ");  // stationary
    finger(TouchAction::Move, 1, {kOnButton.x + 5, kOnButton.y});
    finger(TouchAction::Down, 2, kOnButton);
    EXPECT_EQ(frame(), "drag down ");
    finger(TouchAction::Up, 1, kOnButton);
    // The up comes in the frame of the lift itself, and finger 2 goes on dragging; a frame later
    // finger 1 is gone.
    EXPECT_EQ(frame(), "up drag ");
    EXPECT_EQ(frame(), "drag ");
}

TEST_F(GameButtonTest, AWidgetOnTopTakesTheFingerButANamesakeElsewhereCounts) {
    finger(TouchAction::Down, 1, kOnLabel);
    // The label is the button's child but has another name, so a finger on it does not count for
    // the button.
    EXPECT_EQ(frame(), "");
    finger(TouchAction::Down, 2, kOnStranger);
    // The widget under finger 2 is not the button; sharing the name "brake" is enough to fire it.
    EXPECT_EQ(frame(), "down ");
}

}  // namespace
