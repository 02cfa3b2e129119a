#pragma once
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class InputSource;

// The primary pointer in one frame.
struct PointerSample {
    bool present = false;  // a mouse, or a finger being followed
    bool isTouch = false;
    int id = -1;           // -1 for the mouse, else the finger id
    Vec2 position;
    bool pressed = false;    // went down this frame
    bool released = false;   // went up this frame (possibly the same frame)
    bool cancelled = false;  // the release must not click
};

// Follows the first pointer of an input source: the first finger that
// appears while no pointer is pressed, or else the mouse. A finger counts as
// new when its id was not there the frame before, whatever its phase says,
// so a source that reports a whole tap within one frame (a browser page
// between two frames) still presses and releases.
class PointerTracker {
public:
    PointerSample next(const InputSource& source);

private:
    struct Seen {
        int id;
        bool done;
    };
    bool isNew(const Touch& t) const;

    bool followingFinger_ = false;
    bool mousePressed_ = false;
    int finger_ = 0;
    Vec2 lastFingerPosition_;
    std::vector<Seen> previousFingers_, fingers_;
};

}  // namespace engine
