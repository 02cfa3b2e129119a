#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// A vertical scroll view: the content rectangle moves inside the viewport,
// by drag or by setting the normalized position (1 top, 0 bottom). With clip
// on, everything below the scroll view is drawn and hit only inside the
// viewport.
class ScrollRect final : public Component, public IDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: the scroll view's own rectangle
    bool vertical = true;
    bool clip = true;

    // The viewport, or the own rectangle; nothing on an object without one.
    const RectTransform* viewRect() const;
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);

    void onDrag(const PointerEventData& e) override;

    static void fields(FieldSet<ScrollRect>& f);

private:
    // Moves the content by dy in the viewport's units.
    void moveContent(float dy);
};

}  // namespace engine
