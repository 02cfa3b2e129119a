#pragma once
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger in one frame. Positions are screen pixels with the origin at the
// top-left corner, as the platforms report them.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;

    bool isDone() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

}  // namespace engine
