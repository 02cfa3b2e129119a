/*
 * Setters store local values and mark world poses stale; getters compose them again on demand
 * through worldPose(). World setters convert their argument into the parent's space and go through
 * the local setters, so there is one path for change and invalidation. A current pose implies that
 * all poses above it are current too.
 */
#include "engine/core/Transform.h"


namespace engine {

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    invalidateWorld();
}

void Transform::setLocalRotation(Quat q) {
    if (q == localRotation_) return;
    localRotation_ = q;
    invalidateWorld();
}

void Transform::setLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    invalidateWorld();
}

// Stopping at a stale transform is right only because composeWorld() runs after the parent's pose
// is current, so nothing valid sits below a stale one.
void Transform::invalidateWorld() {
    if (!worldValid_) return;
    worldValid_ = false;
    for (const auto& child : gameObject().children()) child->transform().invalidateWorld();
}

const Transform::Pose& Transform::worldPose() const {
    // The stale part of the chain up to the first current pose, composed from
    // the top down; a longer stale chain composes its upper part first.
    constexpr std::size_t kChunk = 32;
    const Transform* stale[kChunk];
    std::size_t count = 0;
    for (const Transform* t = this; t && !t->worldValid_; t = t->parent()) {
        if (count == kChunk) {
            // With 40 stale levels, the lowest 32 are collected and this call composes the upper 8
            // first.
            t->worldPose();
            break;
        }
        stale[count++] = t;
    }
    while (count > 0) stale[--count]->composeWorld();
    return world_;
}

void Transform::composeWorld() const {
    const Transform* p = parent();
    if (!p) {
        world_ = {localPosition_, localRotation_, localScale_};
    } else {
        // Reads the parent's cached pose directly, so the parent must already be current. A parent
        // at x 10 with scale 2 and no rotation puts a child at local x 3 at world x 16.
        const Pose& up = p->world_;
        world_ = {up.position + up.rotation.rotate(scaled(up.scale, localPosition_)), up.rotation * localRotation_,
                  scaled(up.scale, localScale_)};
    }
    worldValid_ = true;
}

Vec3 Transform::position() const { return worldPose().position; }

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

Quat Transform::rotation() const { return worldPose().rotation; }

void Transform::setRotation(Quat world) {
    Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    setLocalRotation(p ? p->rotation().inverse() * world : world);
}

Vec3 Transform::lossyScale() const { return worldPose().scale; }

Vec3 Transform::transformPoint(Vec3 local) const {
    const Pose& pose = worldPose();
    return pose.position + pose.rotation.rotate(scaled(pose.scale, local));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Pose& pose = worldPose();
    const Vec3 s = pose.scale;
    const Vec3 v = pose.rotation.inverse().rotate(world - pose.position);
    // An axis scaled to 0 cannot be undone and gives 0 instead of a division by zero.
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

}  // namespace engine
