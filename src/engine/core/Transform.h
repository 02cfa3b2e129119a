#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class FieldSet;

// Position, rotation and scale relative to the parent object. World values
// are composed through the parents on demand.
class Transform : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) { localRotation_ = q; }
    Vec3 localEulerAngles() const { return localRotation_.toEuler(); }
    void setLocalEulerAngles(Vec3 degrees) { localRotation_ = Quat::euler(degrees); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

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
    void rotate(Vec3 degrees) { localRotation_ = localRotation_ * Quat::euler(degrees); }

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
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    // World position, rotation and scale composed in one walk from the root.
    Pose worldPose() const;

    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::one();
};

}  // namespace engine
