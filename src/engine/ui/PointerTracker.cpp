#include "engine/ui/PointerTracker.h"

#include <algorithm>

#include "engine/input/InputSource.h"

namespace engine {

bool PointerTracker::isNew(const Touch& t) const {
    auto before = std::find_if(previousFingers_.begin(), previousFingers_.end(),
                               [&](const Seen& f) { return f.id == t.fingerId; });
    // An id that ended last frame and is down again is another finger; one
    // that still reads as ended is the same stale touch.
    return before == previousFingers_.end() || (before->done && !t.isDone());
}

PointerSample PointerTracker::next(const InputSource& source) {
    PointerSample s;
    fingers_.clear();
    const int count = source.touchCount();
    bool followedSeen = false;
    for (int i = 0; i < count; ++i) {
        const Touch t = source.touch(i);
        fingers_.push_back({t.fingerId, t.isDone()});
        if (followingFinger_ && t.fingerId == finger_) {
            followedSeen = true;
            s = {true, true, t.fingerId, t.position, false, t.isDone(), t.phase == TouchPhase::Cancelled};
        } else if (!followingFinger_ && !mousePressed_ && isNew(t)) {
            followingFinger_ = followedSeen = true;
            finger_ = t.fingerId;
            s = {true, true, t.fingerId, t.position, true, t.isDone(), t.phase == TouchPhase::Cancelled};
        }
    }
    std::swap(previousFingers_, fingers_);

    if (followingFinger_) {
        // A finger the source dropped without an end is released, not clicked.
        if (!followedSeen) s = {true, true, finger_, lastFingerPosition_, false, true, true};
        lastFingerPosition_ = s.position;
        if (s.released) followingFinger_ = false;
        return s;
    }
    if (!source.mousePresent()) return s;
    s.present = true;
    s.position = source.mousePosition();
    s.pressed = !mousePressed_ && source.mouseButtonDown(0);
    s.released = (mousePressed_ || s.pressed) && (source.mouseButtonUp(0) || !source.mouseButton(0));
    mousePressed_ = (mousePressed_ || s.pressed) && !s.released;
    return s;
}

}  // namespace engine
