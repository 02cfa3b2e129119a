/*
 * Converts between a normalized scroll position and the place of the content, with both rectangles
 * measured in the view's own space. Reading compares the two bottoms; writing turns the wanted
 * bottom into a distance that moveContent adds to the anchored position. A drag moves the content
 * first, then reads the position and writes it back clamped.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const RectTransform* ScrollRect::viewRect() const {
    return viewport ? viewport.get() : rectTransformOf(gameObject());
}

float ScrollRect::verticalNormalizedPosition() const {
    const RectTransform* view = viewRect();
    if (!view || !content) return 0;
    const Rect v = view->rect();
    const Rect c = content->rectIn(*view);
    const float hidden = c.height - v.height;
    if (hidden <= 0) return v.y > c.y ? 1.0f : 0.0f;
    // With a view 100 high at y 0 and content 300 high at y -50, 50 of the 200 hidden units lie
    // below, which gives 0.25.
    return (v.y - c.y) / hidden;
}

void ScrollRect::setVerticalNormalizedPosition(float position) {
    const RectTransform* view = viewRect();
    if (!view || !content) return;
    const Rect v = view->rect();
    const Rect c = content->rectIn(*view);
    const float hidden = c.height - v.height;
    const float wantedBottom = v.y - std::clamp(position, 0.0f, 1.0f) * hidden;
    moveContent(wantedBottom - c.y);
}

void ScrollRect::moveContent(float dy) {
    const RectTransform* view = viewRect();
    const Transform* parent = content->parent();
    if (!parent) return;
    // Subtracting two converted points cancels the translation between the spaces and leaves dy
    // with the parent's scale and rotation applied. Callers have already checked the view and
    // content.
    const Vec3 from = parent->inverseTransformPoint(view->transformPoint({0, 0, 0}));
    const Vec3 to = parent->inverseTransformPoint(view->transformPoint({0, dy, 0}));
    content->setAnchoredPosition(content->anchoredPosition() + (to - from).xy());
}

void ScrollRect::onDrag(const PointerEventData& e) {
    const RectTransform* view = viewRect();
    if (!vertical || !view || !content) return;
    // Screen y grows downwards, UI y upwards.
    const Vec3 from = view->inverseTransformPoint({0, 0, 0});
    const Vec3 to = view->inverseTransformPoint({e.delta.x, -e.delta.y, 0});
    moveContent(to.y - from.y);
    setVerticalNormalizedPosition(std::clamp(verticalNormalizedPosition(), 0.0f, 1.0f));
}

void ScrollRect::fields(FieldSet<ScrollRect>& f) {
    f.field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("vertical", &ScrollRect::vertical)
        .field("clip", &ScrollRect::clip);
}

ENGINE_REGISTER_COMPONENT(ScrollRect);

}  // namespace engine
