#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : GameObject::findObjectsOfType<Camera>()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (camera->gameObject().compareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

Mat4 Camera::viewMatrix() const { return Mat4::view(transform().position(), transform().rotation()); }

Mat4 Camera::projectionMatrix(float aspect) const {
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic) return Mat4::orthographic(std::max(orthographicSize, 1e-4f), aspect, nearPlane, farPlane);
    return Mat4::perspective(std::clamp(fieldOfView, 1.0f, 179.0f), aspect, nearPlane, farPlane);
}

void Camera::lateUpdate() {
    if (!target) return;
    const float dt = Time::deltaTime();
    follow(!snapped_ || followDamping <= 0 ? 1.0f : 1 - std::exp(-followDamping * dt));
}

void Camera::follow(float blend) {
    const Vec3 at = target->position();
    Vec3 forward = target->rotation().rotate({0, 0, 1});
    forward.y = 0;
    if (forward.length() < 1e-4f) forward = {0, 0, 1};
    forward = forward / forward.length();
    const Vec3 wanted = at - forward * followDistance + Vec3{0, followHeight, 0};
    const Vec3 from = transform().position();
    transform().setPosition(from + (wanted - from) * blend);
    transform().setRotation(lookRotation(at + Vec3{0, lookHeight, 0} - transform().position()));
    snapped_ = true;
}

void Camera::fields(FieldSet<Camera>& f) {
    f.field("orthographic", &Camera::orthographic)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("depth", &Camera::depth)
        .field("target", &Camera::target)
        .field("followDistance", &Camera::followDistance)
        .field("followHeight", &Camera::followHeight)
        .field("followDamping", &Camera::followDamping)
        .field("lookHeight", &Camera::lookHeight)
        .field("fog", &Camera::fog)
        .field("fogColor", &Camera::fogColor)
        .field("fogStart", &Camera::fogStart)
        .field("fogEnd", &Camera::fogEnd);
}

ENGINE_REGISTER_COMPONENT(Camera);

}  // namespace engine
