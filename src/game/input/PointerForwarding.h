#pragma once
#include "engine/ui/PointerHandlers.h"

namespace game {

// Takes the event system's down, up and enter callbacks and hands them on
// as plain calls, so a button can name its own events after them.
class PointerForwarding : public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerEnterHandler {
public:
    void onPointerDown(const engine::PointerEventData&) final { pointerDown(); }
    void onPointerUp(const engine::PointerEventData&) final { pointerUp(); }
    void onPointerEnter(const engine::PointerEventData&) final { pointerEnter(); }

protected:
    virtual void pointerDown() = 0;
    virtual void pointerUp() = 0;
    virtual void pointerEnter() = 0;
};

}  // namespace game
