#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

// A layout rectangle. Its corners are placed relative to the parent's
// rectangle: corner = anchor × parent size + offset (offsetMin for the lower
// left, offsetMax for the upper right). anchoredPosition is the pivot's
// distance from the anchors' reference point and sizeDelta the size beyond
// the anchors' span; both describe the same offsets. The local position is
// kept in step with these, so Transform's world maths and tweens of the local
// position apply unchanged.
class RectTransform : public Transform {
public:
    RectTransform() { isRect_ = true; }
    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 v);
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 v);
    // Keeps anchoredPosition, so the rectangle moves around the pivot.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 v);
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 v);
    void setAnchoredPosition3D(Vec3 v);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 v);
    Vec2 offsetMin() const { return anchoredPosition_ - mul(sizeDelta_, pivot_); }
    void setOffsetMin(Vec2 v);
    Vec2 offsetMax() const { return anchoredPosition_ + mul(sizeDelta_, Vec2{1, 1} - pivot_); }
    void setOffsetMax(Vec2 v);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }

    void setLocalPosition(Vec3 p) override;
    void onParentChanged() override;

    // World corners: lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> worldCorners() const;
    // Bounds of the world corners (screen pixels, y up, for overlay canvases).
    Rect worldRect() const;
    // Bounds of this rectangle in the local space of another transform.
    Rect rectIn(const Transform& other) const;

    // Screen points: pixels, top-left origin. Nothing when the rectangle is
    // scaled to nothing.
    std::optional<Vec2> screenPointToLocalPoint(Vec2 screen) const;
    bool containsScreenPoint(Vec2 screen) const;
    Vec2 screenCenter() const;

    static void fields(FieldSet<RectTransform>& f);

private:
    Rect parentRect() const;
    Vec2 anchorReference() const;
    // Bounds of the corners in other's space (nullptr: world space).
    Rect rectIn(const Transform* other) const;
    // Local position from the anchors; then, when the size or pivot changed,
    // the same for the rectangles below.
    void place();
    void placeChildren();
    static void placeTree(GameObject& object);
    // Asset offsets are kept until the tree is attached, so a pivot that comes
    // later in the asset does not move them.
    void loadOffsetMin(Vec2 v);
    void loadOffsetMax(Vec2 v);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    std::optional<Vec2> loadedOffsetMin_, loadedOffsetMax_;
};

// The object's layout rectangle, or nothing for a plain Transform.
RectTransform* rectTransformOf(const GameObject& object);
// A new active object with a layout rectangle (plain GameObject::create gives
// a Transform).
GameObject& createUiObject(std::string name, GameObject* parent = nullptr);

}  // namespace engine
