#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class FieldSet;

// Position, rotation and scale relative to the parent object. World values
// are composed through the parents when first asked for and kept until this
// transform or one above it changes or moves under another parent.
class Transform : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localEulerAngles() const { return localRotation_.toEuler(); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().toEuler(); }
    Vec3 lossyScale() const;

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    void translate(Vec3 delta) { setLocalPosition(localPosition_ + delta); }
    // Rotates by euler degrees about the object's own axes.
    void rotate(Vec3 degrees) { setLocalRotation(localRotation_ * Quat::euler(degrees)); }

    static void fields(FieldSet<Transform>& f);

    Transform* parent() const;
    // Called when the object moves under another parent; layout rectangles
    // recompute from their anchors.
    virtual void onParentChanged() {}
    // Layout rectangles say so here, which is cheaper than a dynamic_cast on
    // every layout and hit test.
    bool isRectTransform() const { return isRect_; }

protected:
    bool isRect_ = false;

private:
    friend class GameObject;  // tells of a new parent
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    // World position, rotation and scale, composed where they went stale.
    const Pose& worldPose() const;
    void composeWorld() const;
    // The world poses of this transform and everything below it go stale.
    // A stale transform's descendants are all stale, so the walk stops at one.
    void invalidateWorld();

    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::one();
    mutable Pose world_;
    mutable bool worldValid_ = false;
};

}  // namespace engine
