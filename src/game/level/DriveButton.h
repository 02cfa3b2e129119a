#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// A driving button that is held: press when a pointer goes down on it (with
// the screen position), release when that pointer comes up.
class DriveButton final : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    engine::Event<engine::Vec2> OnPointerDown;
    engine::Event<> OnPointerUp;

    bool pressed() const { return pressed_; }

    void onPointerDown(const engine::PointerEventData& e) override;
    void onPointerUp(const engine::PointerEventData& e) override;

protected:
    void onDisable() override;

private:
    bool pressed_ = false;
};

}  // namespace game
