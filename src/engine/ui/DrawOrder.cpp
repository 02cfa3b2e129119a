#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The top-most canvas on each path down is a root one; nothing below it is.
void findRootCanvases(const std::vector<std::unique_ptr<GameObject>>& objects, bool includeInactive,
                      std::vector<Canvas*>& out) {
    for (const auto& o : objects) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (Canvas* c = o->getComponent<Canvas>()) {
            if (includeInactive || c->enabled()) out.push_back(c);
        } else {
            findRootCanvases(o->children(), includeInactive, out);
        }
    }
}

}  // namespace

std::vector<Canvas*> rootCanvasesInDrawOrder(bool includeInactive) {
    std::vector<Canvas*> out;
    SceneSystem& scenes = Engine::current().scenes();
    findRootCanvases(scenes.active().roots(), includeInactive, out);
    findRootCanvases(scenes.persistent().roots(), includeInactive, out);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

std::vector<int> DrawOrder::key(const GameObject& o) const {
    // Canvas rank first, then the sibling indices from the scene down: a
    // prefix (an ancestor) sorts before its descendants, as it draws first.
    std::vector<int> path;
    for (const GameObject* p = &o; p; p = p->parent()) path.push_back(static_cast<int>(p->siblingIndex()));
    const Scene* persistent = &Engine::current().scenes().persistent();
    path.push_back(o.scene() == persistent ? 1 : 0);
    Canvas* canvas = rootCanvasOf(o);
    auto at = std::find(canvases_.begin(), canvases_.end(), canvas);
    path.push_back(canvas && at != canvases_.end() ? static_cast<int>(at - canvases_.begin()) : -1);
    std::reverse(path.begin(), path.end());
    return path;
}

bool DrawOrder::drawsAbove(const GameObject& a, const GameObject& b) const { return key(a) > key(b); }

}  // namespace engine
