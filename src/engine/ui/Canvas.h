#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// A screen-space overlay canvas. A root canvas (no canvas above it) covers
// the screen: its rectangle is the screen size divided by the scale factor
// (from a CanvasScaler on the same object, else 1) and its scale is that
// factor, so its children are laid out in reference units and drawn in
// pixels. Root canvases draw in ascending sort order; a canvas below another
// is an ordinary part of it.
class Canvas final : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    float scaleFactor() const { return scaleFactor_; }
    bool isRootCanvas() const;
    // Re-applies the screen size and the scale factor (screen changes and
    // scaler settings call it).
    void refresh();

    static void fields(FieldSet<Canvas>& f);

protected:
    void awake() override;

private:
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
};

// The root canvas an object is drawn by, if any.
Canvas* rootCanvasOf(const GameObject& object);

}  // namespace engine
