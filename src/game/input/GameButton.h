#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Raycast.h"
#include "game/input/PointerForwarding.h"

namespace game {

// A stand-alone button that reads every finger itself, each frame, and fires
// by the finger's phase while the finger is over it (nothing else on top):
// began presses, moved or stationary drags, anything else releases.
class GameButton final : public engine::Component, public PointerForwarding {
public:
    engine::Event<> onPointerDown;
    engine::Event<> onPointerUp;
    engine::Event<> onPointerEnter;
    engine::Event<> onTouchDown;
    engine::Event<> onTouchDrag;
    engine::Event<> onTouchUp;
    engine::Ref<engine::Image> image;
    engine::PointerEventData eventData;
    std::vector<engine::RaycastResult> raycastResults;

protected:
    void awake() override;
    void update() override;
    void pointerDown() override { onPointerDown.emit(); }
    void pointerUp() override { onPointerUp.emit(); }
    void pointerEnter() override { onPointerEnter.emit(); }

private:
    // Compared by name, so a copy of the button with the same name counts.
    bool isOverButton(engine::Vec2 position, const std::string& buttonName);
    void fire(const engine::Touch& touch);
};

}  // namespace game
