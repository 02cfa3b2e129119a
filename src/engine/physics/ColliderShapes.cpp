/*
 * Turns each collider's fields and the object's scale into a Bullet shape plus its offset from the
 * object's origin. Every buildShape() first checks its data and leaves through refuse(), which
 * logs the object and returns nullptr, when no shape can be made. The convex kinds finish in
 * placed(), while the height field fills its ColliderShape itself because the samples must live
 * beside the shape.
 */
#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"

namespace engine {
using physics_detail::toBullet;

namespace {

Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
// One test turns away zero, negative, NaN and infinite sizes.
bool positive(float v) { return std::isfinite(v) && v > 0; }

std::unique_ptr<ColliderShape> refuse(const Collider& c, std::string_view why) {
    Log::error(c.gameObject().path() + " (" + c.typeName() + "): no shape: " + std::string(why));
    return nullptr;
}

std::unique_ptr<ColliderShape> placed(std::unique_ptr<btCollisionShape> shape, Vec3 center, Vec3 scale) {
    auto out = std::make_unique<ColliderShape>();
    out->shape = std::move(shape);
    // The centre keeps the sign of the scale although sizes drop it: a centre of 1 at scale -3
    // lands at -3, on the mirrored side.
    out->offset = toBullet(scaled(center, scale));
    return out;
}

}  // namespace

std::unique_ptr<ColliderShape> BoxCollider::buildShape(Vec3 scale) const {
    // Bullet takes half extents, which must not be negative: size 2 at scale -3 gives 3.
    const Vec3 half = absolute(scaled(size, scale)) * 0.5f;
    if (!positive(half.x) || !positive(half.y) || !positive(half.z)) return refuse(*this, "the box has no volume");
    return placed(std::make_unique<btBoxShape>(toBullet(half)), center, scale);
}

std::unique_ptr<ColliderShape> SphereCollider::buildShape(Vec3 scale) const {
    const Vec3 s = absolute(scale);
    // A Bullet sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 2, 3)
    // becomes 1.5.
    const float r = radius * std::max({s.x, s.y, s.z});
    if (!positive(r)) return refuse(*this, "the sphere has no radius");
    return placed(std::make_unique<btSphereShape>(r), center, scale);
}

std::unique_ptr<ColliderShape> CapsuleCollider::buildShape(Vec3 scale) const {
    const Vec3 s = absolute(scale);
    const float along = direction == Axis::X ? s.x : direction == Axis::Y ? s.y : s.z;
    const float across = direction == Axis::X ? std::max(s.y, s.z)
                         : direction == Axis::Y ? std::max(s.x, s.z)
                                                : std::max(s.x, s.y);
    // Bullet's capsule height leaves out the caps, hence the subtraction below. With radius 0.5,
    // height 2, direction Y and scale (1, 3, 2), r is 1 and the straight part is 6 - 2 = 4, which
    // makes 6 end to end.
    const float r = radius * across;
    // A capsule shorter than its two caps is a sphere.
    const float straight = std::max(0.0f, height * along - 2 * r);
    if (!positive(r) || !std::isfinite(straight)) return refuse(*this, "the capsule has no radius");
    std::unique_ptr<btCollisionShape> shape;
    if (direction == Axis::X) shape = std::make_unique<btCapsuleShapeX>(r, straight);
    else if (direction == Axis::Y) shape = std::make_unique<btCapsuleShape>(r, straight);
    else shape = std::make_unique<btCapsuleShapeZ>(r, straight);
    return placed(std::move(shape), center, scale);
}

std::unique_ptr<ColliderShape> MeshCollider::buildShape(Vec3 scale) const {
    if (vertices.empty()) return refuse(*this, "the mesh has no vertices");
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update for each point; the single recalcLocalAabb() after
    // the loop is then required.
    for (Vec3 v : vertices) hull->addPoint(toBullet(scaled(v, scale)), false);
    hull->recalcLocalAabb();
    // Bullet's default margin of 4 cm lies outside a hull: a ramp would float.
    hull->setMargin(0.01f);
    return placed(std::move(hull), center, scale);
}

std::unique_ptr<ColliderShape> HeightFieldCollider::buildShape(Vec3 scale) const {
    if (width < 2 || depth < 2) return refuse(*this, "a height field needs at least 2 x 2 samples");
    // Bullet gets a bare pointer and reads width x depth samples from it, so a shorter list would
    // be read past its end.
    if (heights.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(depth))
        return refuse(*this, "the height field has " + std::to_string(heights.size()) + " heights, not width x depth = " +
                                 std::to_string(width * depth));
    if (!positive(size.x) || !positive(size.y)) return refuse(*this, "the height field has no size");
    const Vec3 s = absolute(scale);
    auto out = std::make_unique<ColliderShape>();
    // The copy lets the shape outlive changes to the collider's own list. It must not be resized
    // once data() has been handed to Bullet.
    out->heights = heights;
    const auto [low, high] = std::minmax_element(out->heights.begin(), out->heights.end());
    // Bullet puts the shape's origin midway between these two. With heights from 1 to 5 that is 3,
    // which the offset below adds back so that height 0 lies at the object's origin.
    const float minHeight = *low, maxHeight = *high;
    auto field = std::make_unique<btHeightfieldTerrainShape>(width, depth, out->heights.data(), minHeight, maxHeight,
                                                             1, false);
    // Unscaled samples lie one unit apart, and a row of width samples has width - 1 gaps: 5
    // samples over 8 metres give 2 metres each. This is why fewer than 2 samples are refused.
    field->setLocalScaling(btVector3(size.x / static_cast<float>(width - 1) * s.x, s.y,
                                     size.y / static_cast<float>(depth - 1) * s.z));
    out->shape = std::move(field);
    // Bullet centres the grid on its bounds; ours starts at the object's origin.
    out->offset = toBullet(scaled(center, scale)) +
                  btVector3(size.x * s.x / 2, (minHeight + maxHeight) / 2 * s.y, size.y * s.z / 2);
    return out;
}

}  // namespace engine
