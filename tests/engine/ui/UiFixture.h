#pragma once
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GlyphSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace testing_support {

// An engine with UI helpers: canvases, rectangles and taps in screen pixels.
// Texts are measured with the fixed metric, so layouts are exact.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Fonts::setSource(std::make_shared<engine::FixedAdvanceGlyphSource>());
    }

    engine::Canvas& makeCanvas(std::string name = "Canvas", int sortingOrder = 0, float match = 0) {
        engine::GameObject& o = engine::createUiObject(std::move(name));
        auto& scaler = o.addComponent<engine::CanvasScaler>();
        scaler.setMatchWidthOrHeight(match);
        auto& canvas = o.addComponent<engine::Canvas>();
        canvas.setSortingOrder(sortingOrder);
        return canvas;
    }

    // A rectangle of the given size centred at pos (reference units from the
    // parent's centre), with an Image so the pointer can hit it.
    engine::GameObject& makeBox(std::string name, engine::GameObject& parent, engine::Vec2 pos, engine::Vec2 size) {
        engine::GameObject& o = engine::createUiObject(std::move(name), &parent);
        engine::RectTransform& r = *engine::rectTransformOf(o);
        r.setSizeDelta(size);
        r.setAnchoredPosition(pos);
        o.addComponent<engine::Image>();
        return o;
    }

    engine::RectTransform& rect(engine::GameObject& o) { return *engine::rectTransformOf(o); }

    void touch(engine::TouchAction action, engine::Vec2 at, int finger = 0) {
        engine::InputSystem::current().queueTouch(action, finger, at);
    }
    // Finger down and up at a point, over two frames.
    void tap(engine::Vec2 at) {
        touch(engine::TouchAction::Down, at);
        touch(engine::TouchAction::Up, at);
        frames(2);
    }
};

}  // namespace testing_support
