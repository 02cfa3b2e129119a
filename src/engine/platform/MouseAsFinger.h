#pragma once
#include "engine/core/Math.h"

namespace engine {

class InputSystem;

// A mouse fed to the engine as the mouse and, while its left button is held,
// also as the first finger, so controls that follow fingers (the driving
// buttons) work with a mouse as they do with a touch screen. Window and page
// front ends share it.
class MouseAsFinger {
public:
    static constexpr int kFinger = 0;

    // Screen pixels, top-left origin.
    void move(InputSystem& input, Vec2 position);
    // 0 left, 1 right, 2 middle.
    void button(InputSystem& input, int button, bool down);

private:
    Vec2 position_;
    bool fingerDown_ = false;
};

}  // namespace engine
