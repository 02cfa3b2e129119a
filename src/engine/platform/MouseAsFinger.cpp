/*
 * Queues mouse input and mirrors the left button as a touch at the last position moved to.
 */
#include "engine/platform/MouseAsFinger.h"

#include "engine/input/InputSystem.h"

namespace engine {

void MouseAsFinger::move(InputSystem& input, Vec2 position) {
    position_ = position;
    input.queueMouseMove(position);
    if (fingerDown_) input.queueTouch(TouchAction::Move, kFinger, position);
}

void MouseAsFinger::button(InputSystem& input, int button, bool down) {
    if (button >= 0 && button < kMouseButtonCount) input.queueMouseButton(button, down);
    // Repeated presses or releases are dropped, so finger downs and ups strictly alternate.
    if (button != 0 || down == fingerDown_) return;
    fingerDown_ = down;
    input.queueTouch(down ? TouchAction::Down : TouchAction::Up, kFinger, position_);
}

}  // namespace engine
