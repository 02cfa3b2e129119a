/*
 * Finds the widgets under a screen point by walking each canvas's object tree. The walk collects
 * hits in draw order, parents before children, and each canvas's run is then reversed so the
 * top-most comes first. Groups and scroll views cut whole branches off the walk.
 */
#include "engine/ui/Raycast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// One enabled group that doesn't block is enough, and it takes the object's whole subtree out of
// the walk.
bool letsRaycastsThrough(const GameObject& o) {
    for (CanvasGroup* g : o.getComponents<CanvasGroup>())
        if (g->enabled() && !g->blocksRaycasts) return true;
    return false;
}

bool clipsPointAway(const GameObject& o, Vec2 screen) {
    for (ScrollRect* s : o.getComponents<ScrollRect>()) {
        const RectTransform* view = s->viewRect();
        if (s->isActiveAndEnabled() && s->clip && view && !view->containsScreenPoint(screen)) return true;
    }
    return false;
}

// Appends hits in draw order (bottom first).
void walk(const GameObject& o, const Canvas& canvas, Vec2 screen, std::vector<RaycastResult>& out) {
    if (!o.activeInHierarchy() || letsRaycastsThrough(o)) return;
    for (Graphic* g : o.getComponents<Graphic>()) {
        const RectTransform* rt = g->rectTransform();
        if (g->raycastTarget && g->isActiveAndEnabled() && rt && rt->containsScreenPoint(screen)) {
            out.push_back({const_cast<GameObject*>(&o), g, const_cast<Canvas*>(&canvas)});
            // One hit an object is enough, even if several of its graphics hold the point.
            break;
        }
    }
    // Tested after the object's own graphics: clipping hides only the children, so a scroll view's
    // own graphic can still be hit outside its view.
    if (clipsPointAway(o, screen)) return;
    for (auto& child : o.children()) walk(*child, canvas, screen, out);
}

void appendTopFirst(const Canvas& canvas, Vec2 screen, std::vector<RaycastResult>& out) {
    const std::size_t first = out.size();
    walk(canvas.gameObject(), canvas, screen, out);
    // Only the part added here is turned round, leaving earlier canvases' hits in front. A parent
    // P with children A and B is collected as P, A, B and ends as B, A, P.
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace

void raycastCanvas(const Canvas& canvas, Vec2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    if (canvas.isActiveAndEnabled()) appendTopFirst(canvas, screen, out);
}

void raycastAll(Vec2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    auto canvases = rootCanvasesInDrawOrder(false);
    // The canvas drawn last is on top, so it goes first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) appendTopFirst(**it, screen, out);
}

}  // namespace engine
