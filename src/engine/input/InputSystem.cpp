/*
 * Turns queued raw events into per-frame key, mouse and touch state. The queue functions only
 * append; onPhase() first clears the last frame's edges, then applies events from the front until
 * one is refused. The apply functions refuse an event by returning false, which leaves it queued,
 * while events without effect return true and are dropped.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

void InputSystem::queueKey(Key key, bool down) {
    // Invalid codes are dropped here because apply() indexes the arrays without checking.
    if (!validKey(key)) return;
    queue_.push_back({RawEvent::Kind::Key, static_cast<int>(key), down});
}

void InputSystem::queueMouseMove(Vec2 screenPosition) {
    queue_.push_back({RawEvent::Kind::MouseMove, 0, false, TouchAction::Move, screenPosition});
}

void InputSystem::queueMouseButton(int button, bool down) {
    if (validButton(button)) queue_.push_back({RawEvent::Kind::MouseButton, button, down});
}

void InputSystem::queueTouch(TouchAction action, int fingerId, Vec2 screenPosition) {
    queue_.push_back({RawEvent::Kind::Touch, fingerId, false, action, screenPosition});
}

bool InputSystem::anyKey() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Button& b) { return b.held; });
}

// Opposite keys cancel to 0, and two keys for the same direction still count as 1.
float InputSystem::axis(Axis a) const {
    auto held = [this](Key k1, Key k2) { return key(k1) || key(k2) ? 1.0f : 0.0f; };
    if (a == Axis::Horizontal) return held(Key::D, Key::RightArrow) - held(Key::A, Key::LeftArrow);
    return held(Key::W, Key::UpArrow) - held(Key::S, Key::DownArrow);
}

void InputSystem::onPhase() {
    beginFrame();
    // Stopping at the first refusal keeps the order. For a key's down, its up and a mouse move
    // queued together, only the down applies now; the other two follow next frame.
    std::size_t applied = 0;
    while (applied < queue_.size() && apply(queue_[applied])) ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
}

void InputSystem::beginFrame() {
    for (auto& k : keys_) k.down = k.up = false;
    for (auto& b : mouse_) b.down = b.up = false;
    // Finished touches stay visible for the frame in which they ended. They must go before the
    // loop below, which overwrites the phase that marks them.
    std::erase_if(touches_, [](const Touch& t) { return t.isDone(); });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    touchesChanged_.clear();
}

bool InputSystem::apply(const RawEvent& e) {
    switch (e.kind) {
        case RawEvent::Kind::Key:
            return applyButton(keys_[static_cast<std::size_t>(e.code)], e.down);
        case RawEvent::Kind::MouseButton:
            mousePresent_ = true;
            return applyButton(mouse_[static_cast<std::size_t>(e.code)], e.down);
        case RawEvent::Kind::MouseMove:
            mousePresent_ = true;
            mousePosition_ = e.position;
            return true;
        case RawEvent::Kind::Touch:
            return applyTouch(e);
    }
    return true;
}

// Held is the lasting state; down and up are edges that beginFrame() resets.
bool InputSystem::applyButton(Button& b, bool down) {
    if (b.held == down) return true;  // a repeated down or a stray up changes nothing
    if (b.down || b.up) return false;  // already changed this frame
    b.held = down;
    (down ? b.down : b.up) = true;
    return true;
}

// The pointer is into touches_, so adding or erasing a touch invalidates it.
Touch* InputSystem::findTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

bool InputSystem::applyTouch(const RawEvent& e) {
    Touch* t = findTouch(e.code);
    if (!t) {
        if (e.action != TouchAction::Down) return true;  // a move or an end for an unknown finger
        touches_.push_back({e.code, e.position, {}, TouchPhase::Began});
        touchesChanged_.push_back(e.code);
        return true;
    }
    // A finger that began or ended this frame takes nothing more until the next.
    if (std::find(touchesChanged_.begin(), touchesChanged_.end(), e.code) != touchesChanged_.end()) return false;
    // Several moves in one frame add up: from x 10 to 14 and then 20 gives a delta of 10.
    t->deltaPosition = t->deltaPosition + (e.position - t->position);
    t->position = e.position;
    // The touch keeps its entry with a final phase, and listing the finger holds back a new down
    // with the same id until the next frame.
    if (e.action == TouchAction::Up || e.action == TouchAction::Cancel) {
        t->phase = e.action == TouchAction::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
        touchesChanged_.push_back(e.code);
    } else {
        t->phase = TouchPhase::Moved;  // a repeated down is a move
    }
    return true;
}

}  // namespace engine
