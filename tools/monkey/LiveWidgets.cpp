/*
 * Finds the widgets that can be pressed at this moment. Both public functions run the same search
 * over the game objects and differ only in the component they look for and the test of whether it
 * is usable.
 */
#include "LiveWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/input/TouchButton.h"

namespace monkey {
namespace {

std::string pathOf(const engine::GameObject& o) {
    std::string path = o.name();
    for (const engine::GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// The part itself counts as within the whole; a null part does not.
bool isWithin(const engine::GameObject* part, const engine::GameObject& whole) {
    for (; part; part = part->parent())
        if (part == &whole) return true;
    return false;
}

// Each active object with component C whose centre is not covered.
template <class C, class Usable>
std::vector<LiveWidget> uncovered(Usable usable) {
    std::vector<LiveWidget> found;
    std::vector<engine::RaycastResult> hits;
    engine::GameObject::forEach(false, [&](engine::GameObject& o) {
        auto* component = o.getComponent<C>();
        auto* rect = dynamic_cast<engine::RectTransform*>(&o.transform());
        if (!component || !rect || !usable(*component)) return;
        const engine::Vec2 centre = rect->screenCenter();
        engine::raycastAll(centre, hits);
        // The front hit may be a child, such as a label drawn on its button, and still counts as
        // the button. A centre that hits nothing leaves the widget out.
        if (!hits.empty() && isWithin(hits.front().gameObject, o)) found.push_back({&o, pathOf(o), centre});
    });
    return found;
}

}  // namespace

std::vector<LiveWidget> tappableWidgets() {
    return uncovered<engine::Selectable>([](const engine::Selectable& s) { return s.isInteractable(); });
}

std::vector<LiveWidget> drivingButtons() {
    return uncovered<game::TouchButton>([](const game::TouchButton& b) { return b.enabled(); });
}

}  // namespace monkey
