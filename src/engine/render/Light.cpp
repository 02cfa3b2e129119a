#include "engine/render/Light.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

Vec3 Light::direction() const { return transform().rotation().rotate({0, 0, 1}); }

Light* Light::main() {
    for (Light* light : GameObject::findObjectsOfType<Light>())
        if (light->isActiveAndEnabled()) return light;
    return nullptr;
}

void Light::fields(FieldSet<Light>& f) {
    f.field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("ambientColor", &Light::ambientColor)
        .field("shadowStrength", &Light::shadowStrength);
}

ENGINE_REGISTER_COMPONENT(Light);

}  // namespace engine
