/*
 * Registers Transform for JSON use; its position, rotation (as Euler angles) and scale are set
 * relative to the parent.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace engine {

void Transform::fields(FieldSet<Transform>& f) {
    f.property("position", &Transform::setLocalPosition)
        .property("rotation", &Transform::setLocalEulerAngles)
        .property("scale", &Transform::setLocalScale);
}

ENGINE_REGISTER_COMPONENT(Transform);

}  // namespace engine
