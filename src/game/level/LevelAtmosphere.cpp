/*
 * Copies a level's sky, fog and light settings onto the main camera and main light when the
 * component is enabled. Nothing is put back on disable, so the values last until something else
 * sets them.
 */
#include "game/level/LevelAtmosphere.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelAtmosphere);

void LevelAtmosphere::fields(engine::FieldSet<LevelAtmosphere>& f) {
    f.field("skyColor", &LevelAtmosphere::skyColor)
        .field("fog", &LevelAtmosphere::fog)
        .field("fogColor", &LevelAtmosphere::fogColor)
        .field("fogStart", &LevelAtmosphere::fogStart)
        .field("fogEnd", &LevelAtmosphere::fogEnd)
        .field("lightIntensity", &LevelAtmosphere::lightIntensity)
        .field("ambientColor", &LevelAtmosphere::ambientColor);
}

void LevelAtmosphere::onEnable() {
    // Camera and light are handled apart, so a scene with only one of them still gets that half.
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->backgroundColor = skyColor;
        // Written even when false, which clears fog left on by a level shown earlier.
        camera->fog = fog;
        camera->fogColor = fogColor;
        camera->fogStart = fogStart;
        camera->fogEnd = fogEnd;
    }
    if (engine::Light* light = engine::Light::main()) {
        light->intensity = lightIntensity;
        light->ambientColor = ambientColor;
    }
}

}  // namespace game
