/*
 * Lays out UI rectangles from anchors, pivot, anchored position and size delta. The size is worked
 * out from the parent on each call to rect(), while the local position is stored in the base
 * Transform and must be refreshed by place() when something it depends on changes. Setters that
 * can change the size or the pivot therefore also re-place the children. World and screen queries
 * start from rect() and go through the transform.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"

namespace engine {

RectTransform* rectTransformOf(const GameObject& object) {
    Transform& t = object.transform();
    return t.isRectTransform() ? static_cast<RectTransform*>(&t) : nullptr;
}

GameObject& createUiObject(std::string name, GameObject* parent) {
    return GameObject::attach(GameObject::makeDetached(std::move(name), std::make_unique<RectTransform>()), parent);
}

void RectTransform::setAnchorMin(Vec2 v) {
    anchorMin_ = v;
    place();
    placeChildren();
}

void RectTransform::setAnchorMax(Vec2 v) {
    anchorMax_ = v;
    place();
    placeChildren();
}

void RectTransform::setPivot(Vec2 v) {
    pivot_ = v;
    // Offsets are turned into a position using the pivot, so loaded ones are applied again under
    // the new pivot. This lets an asset list the pivot and offsets in either order.
    if (loadedOffsetMin_) setOffsetMin(*loadedOffsetMin_);
    if (loadedOffsetMax_) setOffsetMax(*loadedOffsetMax_);
    place();
    placeChildren();
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    // The rectangle's size and pivot stay the same, so the children's local positions still hold.
    place();
}

void RectTransform::setAnchoredPosition3D(Vec3 v) {
    anchoredPosition_ = v.xy();
    // Stores z first, because place() keeps whatever z it finds. The base setter is called so that
    // anchoredPosition_ isn't recomputed from the old x and y.
    Transform::setLocalPosition({localPosition().x, localPosition().y, v.z});
    place();
}

void RectTransform::setSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    // The object's own anchor reference doesn't use its size, so only the children need placing.
    placeChildren();
}

// Moves the lower-left corner and keeps the upper-right one still. With pivot 0.5, a shift of 10
// takes 10 off the size and moves the position by 5.
void RectTransform::setOffsetMin(Vec2 v) {
    const Vec2 shift = v - offsetMin();
    sizeDelta_ = sizeDelta_ - shift;
    anchoredPosition_ = anchoredPosition_ + mul(shift, Vec2{1, 1} - pivot_);
    place();
    placeChildren();
}

// The mirror case: the lower-left corner stays, so the position moves by the pivot's share of the
// growth.
void RectTransform::setOffsetMax(Vec2 v) {
    const Vec2 shift = v - offsetMax();
    sizeDelta_ = sizeDelta_ + shift;
    anchoredPosition_ = anchoredPosition_ + mul(shift, pivot_);
    place();
    placeChildren();
}

void RectTransform::loadOffsetMin(Vec2 v) {
    loadedOffsetMin_ = v;
    setOffsetMin(v);
}

void RectTransform::loadOffsetMax(Vec2 v) {
    loadedOffsetMax_ = v;
    setOffsetMax(v);
}

Rect RectTransform::parentRect() const {
    const Transform* p = parent();
    // Without a rectangle as parent the anchors refer to an empty one at the origin and have no
    // effect.
    return p && p->isRectTransform() ? static_cast<const RectTransform*>(p)->rect() : Rect{};
}

Rect RectTransform::rect() const {
    // Anchors at one point span nothing of the parent, whatever its size.
    const Vec2 span = anchorMax_ - anchorMin_;
    // Under a parent 200 wide, anchors 0.25 to 0.75 and a size delta of 20 give 100 + 20 = 120.
    const Vec2 size = span == Vec2{} ? sizeDelta_ : mul(parentRect().size(), span) + sizeDelta_;
    // The local origin is the pivot, so a width of 100 with pivot 0.5 runs from -50 to 50.
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point in the parent's space that anchoredPosition_ is measured from: the pivot's place
// between the two anchors.
Vec2 RectTransform::anchorReference() const {
    const Rect p = parentRect();
    return p.min() + mul(p.size(), lerp(anchorMin_, anchorMax_, pivot_));
}

// Works the anchored position back from p, so a later place() puts the object at the same spot.
void RectTransform::setLocalPosition(Vec3 p) {
    anchoredPosition_ = p.xy() - anchorReference();
    Transform::setLocalPosition(p);
}

void RectTransform::place() {
    const Vec2 at = anchorReference() + anchoredPosition_;
    Transform::setLocalPosition({at.x, at.y, localPosition().z});
}

// Stops at a child without a rectangle: anything below it sees an empty parent rectangle and
// doesn't depend on this one.
void RectTransform::placeChildren() {
    for (auto& child : gameObject().children())
        if (RectTransform* r = rectTransformOf(*child)) {
            r->place();
            r->placeChildren();
        }
}

void RectTransform::placeTree(GameObject& object) {
    if (RectTransform* r = rectTransformOf(object)) {
        // Loaded offsets are forgotten once the object gets a parent; from then on a pivot change
        // keeps the anchored position instead.
        r->loadedOffsetMin_.reset();
        r->loadedOffsetMax_.reset();
        r->place();
    }
    // Unlike placeChildren, this also goes down through plain objects, since rectangles below them
    // may not have been placed yet.
    for (auto& child : object.children()) placeTree(*child);
}

void RectTransform::onParentChanged() {
    // Objects attached to a tree that was still being built were never told:
    // place the whole subtree.
    placeTree(gameObject());
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    // Runs from lower-left to upper-left, upper-right and lower-right, in the rectangle's own
    // axes.
    const Rect r = rect();
    return {transformPoint({r.x, r.y, 0}), transformPoint({r.x, r.y + r.height, 0}),
            transformPoint({r.x + r.width, r.y + r.height, 0}), transformPoint({r.x + r.width, r.y, 0})};
}

Rect RectTransform::worldRect() const { return rectIn(nullptr); }

Rect RectTransform::rectIn(const Transform& other) const { return rectIn(&other); }

// The box around all four corners, in other's space or in world space for null. A square of side
// 10 turned by 45 degrees gives a box about 14.1 wide.
Rect RectTransform::rectIn(const Transform* other) const {
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const Vec3& corner : worldCorners()) {
        const Vec2 p = other ? other->inverseTransformPoint(corner).xy() : corner.xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

std::optional<Vec2> RectTransform::screenPointToLocalPoint(Vec2 screen) const {
    const Vec3 s = lossyScale();
    // A scale of zero can't be inverted; containsScreenPoint then reports no hit.
    if (s.x == 0 || s.y == 0) return std::nullopt;
    return inverseTransformPoint(Screen::screenToWorld(screen)).xy();
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
    auto local = screenPointToLocalPoint(screen);
    return local && rect().contains(*local);
}

Vec2 RectTransform::screenCenter() const {
    // The middle of the rectangle, which differs from the object's position unless the pivot is
    // 0.5, 0.5.
    const Vec2 c = rect().center();
    return Screen::worldToScreen(transformPoint({c.x, c.y, 0}));
}

void RectTransform::fields(FieldSet<RectTransform>& f) {
    // Values go through the setters so that each one loaded updates the placement. The offsets use
    // the load versions, which remember them for a pivot that comes later.
    f.property("anchorMin", &RectTransform::setAnchorMin)
        .property("anchorMax", &RectTransform::setAnchorMax)
        .property("pivot", &RectTransform::setPivot)
        .property("anchoredPosition", &RectTransform::setAnchoredPosition)
        .property("position", &RectTransform::setAnchoredPosition3D)
        .property("sizeDelta", &RectTransform::setSizeDelta)
        .property("size", &RectTransform::setSizeDelta)
        .property("offsetMin", &RectTransform::loadOffsetMin)
        .property("offsetMax", &RectTransform::loadOffsetMax)
        .property("rotation", &Transform::setLocalEulerAngles)
        .property("scale", &Transform::setLocalScale);
}

ENGINE_REGISTER_COMPONENT(RectTransform);

}  // namespace engine
