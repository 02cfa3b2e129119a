#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

Canvas* rootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::isRootCanvas() const { return rootCanvasOf(gameObject()) == this; }

void Canvas::awake() {
    // Pointer events exist from the first canvas on; the event system's
    // phase, not when it was made, places it in the frame.
    EventSystem::current();
    if (!rectTransformOf(gameObject()))
        Log::error("Canvas on " + gameObject().path() + " needs a layout rectangle (\"rect\")");
    Screen::resized().subscribe(*this, [this](int, int) { refresh(); });
    refresh();
}

void Canvas::refresh() {
    RectTransform* rt = rectTransformOf(gameObject());
    // Scaler fields arrive while an asset is still being built: wait for the tree.
    if (!rt || !gameObject().scene() || !isRootCanvas()) return;
    const Vec2 screen = Screen::size();
    const auto* scaler = getComponent<CanvasScaler>();
    const float s = scaler && scaler->enabled() ? scaler->scaleFor(screen) : 1.0f;
    scaleFactor_ = s > 0 && std::isfinite(s) ? s : 1.0f;

    const Transform* parent = rt->parent();
    const Vec3 ps = parent ? parent->lossyScale() : Vec3::one();
    auto inverse = [](float v) { return v != 0 ? 1 / v : 1; };
    rt->setLocalScale({scaleFactor_ * inverse(ps.x), scaleFactor_ * inverse(ps.y), inverse(ps.z)});
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta(screen / scaleFactor_);
    rt->setPosition({screen.x / 2, screen.y / 2, 0});
}

void Canvas::fields(FieldSet<Canvas>& f) { f.property("sortingOrder", &Canvas::setSortingOrder); }

ENGINE_REGISTER_COMPONENT(Canvas);

}  // namespace engine
