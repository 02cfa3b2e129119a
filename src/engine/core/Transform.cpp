#include "engine/core/Transform.h"

#include <iterator>

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Transform::Pose Transform::worldPose() const {
    const Transform* chain[64];
    std::size_t depth = 0;
    for (const Transform* t = this; t; t = t->parent()) {
        if (depth == std::size(chain)) break;  // deeper trees compose from there
        chain[depth++] = t;
    }
    const Transform* top = chain[depth - 1];
    Pose pose{top->localPosition_, top->localRotation_, top->localScale_};
    for (std::size_t i = depth - 1; i-- > 0;) {
        const Transform* t = chain[i];
        pose.position = pose.position + pose.rotation.rotate(scaled(pose.scale, t->localPosition_));
        pose.rotation = pose.rotation * t->localRotation_;
        pose.scale = scaled(pose.scale, t->localScale_);
    }
    return pose;
}

Vec3 Transform::position() const { return worldPose().position; }

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

Quat Transform::rotation() const { return worldPose().rotation; }

void Transform::setRotation(Quat world) {
    Transform* p = parent();
    localRotation_ = p ? p->rotation().inverse() * world : world;
}

Vec3 Transform::lossyScale() const { return worldPose().scale; }

Vec3 Transform::transformPoint(Vec3 local) const {
    const Pose pose = worldPose();
    return pose.position + pose.rotation.rotate(scaled(pose.scale, local));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Pose pose = worldPose();
    const Vec3 s = pose.scale;
    const Vec3 v = pose.rotation.inverse().rotate(world - pose.position);
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

}  // namespace engine
