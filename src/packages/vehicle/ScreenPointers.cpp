/*
 * Collects the fingers and the held mouse of the current frame into one list, and tells whether a
 * widget lies on top at a screen point. Nothing is kept between calls, so callers follow a pointer
 * across frames by its id.
 */
#include "ScreenPointers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycast.h"

namespace vehicle {

std::vector<ScreenPointer> screenPointers() {
    const engine::InputSource& input = engine::EventSystem::current().inputSource();
    std::vector<ScreenPointer> out;
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch t = input.touch(i);
        if (!t.isDone()) out.push_back({t.fingerId, t.position, t.phase == engine::TouchPhase::Began});
    }
    if (input.mousePresent() && input.mouseButton(0))
        out.push_back({-1, input.mousePosition(), input.mouseButtonDown(0)});
    return out;
}

bool pointsAt(const engine::GameObject& object, engine::Vec2 screen) {
    std::vector<engine::RaycastResult> hits;
    engine::raycastAll(screen, hits);
    if (hits.empty()) return false;
    // Only the front hit counts. Walking up its parents lets a hit on a child, such as a label,
    // count for the object.
    for (engine::Transform* t = &hits.front().gameObject->transform(); t; t = t->parent())
        if (&t->gameObject() == &object) return true;
    return false;
}

}  // namespace vehicle
