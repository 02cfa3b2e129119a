#pragma once
#include <map>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/PointerForwarding.h"

namespace game {

// Carries the finger's screen position (pixels, top-left origin).
using TouchButtonEvent = engine::Event<engine::Vec2>;

// An on-screen button that any number of fingers can hold at once, next to
// other such buttons. TouchButtonManager binds the fingers and fires the
// touch events; the pointer events come from the engine's event system
// (mouse, single pointer) and are independent of the manager.
class TouchButton : public engine::Component, public PointerForwarding {
public:
    engine::Ref<engine::RectTransform> buttonTransform;
    engine::Color normalColor{0.2f, 0.6f, 1, 1};
    engine::Color pressedColor{0.1f, 0.4f, 0.8f, 1};
    engine::Color disabledColor{0.1f, 0.4f, 0.8f, 1};
    engine::Ref<engine::Image> buttonImage;
    std::map<int, engine::Touch> activeTouches;
    bool isEnabled = true;
    TouchButtonEvent onTouchDown;
    TouchButtonEvent onTouchDrag;
    engine::Event<> onTouchUp;
    engine::Event<> onPointerDown;
    engine::Event<> onPointerUp;
    engine::Event<> onPointerEnter;

    // Held while at least one finger is bound: what a control reads each
    // frame instead of pairing press and release events.
    bool isHeld() const { return !activeTouches.empty(); }
    // The name the log lines print.
    const std::string& buttonName() const;

    static void fields(engine::FieldSet<TouchButton>& f);

protected:
    void awake() override;
    void pointerDown() override { onPointerDown.emit(); }
    void pointerUp() override { onPointerUp.emit(); }
    void pointerEnter() override { onPointerEnter.emit(); }
};

}  // namespace game
