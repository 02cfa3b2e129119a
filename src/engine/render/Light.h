#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace engine {

// The scene's sun: a directional light shining along the object's forward
// axis (+z turned by its rotation), with the ambient light that fills the
// shade and the darkness of blob shadows. The first enabled one lights the
// scene; without one a soft light from above and behind the camera does.
class Light final : public Component {
public:
    Color color{1, 0.97f, 0.9f};
    float intensity = 1;
    Color ambientColor{0.42f, 0.46f, 0.55f};
    float shadowStrength = 0.45f;

    // Unit vector the light travels along.
    Vec3 direction() const;
    static Light* main();

    static void fields(FieldSet<Light>& f);
};

}  // namespace engine
