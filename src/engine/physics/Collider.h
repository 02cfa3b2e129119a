#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class FieldSet;
struct ColliderShape;

// A collision shape on an object. Without a Rigidbody on the same object it is
// fixed in the world (and follows its Transform when moved); with one, the
// object's colliders are that body's shape. A trigger detects overlaps
// (TriggerListener) instead of colliding. Fields are read when the body is
// built: after changing them at run time, call rebuild().
class Collider : public Component {
public:
    static constexpr int kLayerCount = 32;

    bool isTrigger = false;
    Vec3 center{};  // offset from the object's origin, in its local space
    int layer = 0;  // collision layer, 0..31; of an object's colliders the first one's counts

    // The shape in the object's space at the given scale; nullptr (with the
    // reason logged) when the data cannot make one.
    virtual std::unique_ptr<ColliderShape> buildShape(Vec3 scale) const = 0;

    void rebuild();
    bool compareTag(std::string_view tag) const;

    static void fields(FieldSet<Collider>& f);

protected:
    void onEnable() override { rebuild(); }
    void onDisable() override { rebuild(); }
};

class BoxCollider final : public Collider {
public:
    Vec3 size = Vec3::one();
    std::unique_ptr<ColliderShape> buildShape(Vec3 scale) const override;
    static void fields(FieldSet<BoxCollider>& f);
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
    std::unique_ptr<ColliderShape> buildShape(Vec3 scale) const override;
    static void fields(FieldSet<SphereCollider>& f);
};

enum class Axis { X, Y, Z };

class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    Axis direction = Axis::Y;
    std::unique_ptr<ColliderShape> buildShape(Vec3 scale) const override;
    static void fields(FieldSet<CapsuleCollider>& f);
};

// The convex hull of its points (ramps, wedges, rocks).
class MeshCollider final : public Collider {
public:
    std::vector<Vec3> vertices;
    std::unique_ptr<ColliderShape> buildShape(Vec3 scale) const override;
    static void fields(FieldSet<MeshCollider>& f);
};

// Ground from a grid of heights: `heights` holds `depth` rows of `width`
// samples (rows follow +z, samples in a row +x), spread from the object's
// origin over size[0] metres along x and size[1] along z; a height is metres
// above the origin.
class HeightFieldCollider final : public Collider {
public:
    int width = 0;
    int depth = 0;
    Vec2 size{1, 1};
    std::vector<float> heights;
    std::unique_ptr<ColliderShape> buildShape(Vec3 scale) const override;
    static void fields(FieldSet<HeightFieldCollider>& f);
};

}  // namespace engine
