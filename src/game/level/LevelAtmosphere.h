#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// The sky, fog and sunlight of a level, put on the scene's camera and light
// when the level's objects are shown (a night run, a foggy hill).
class LevelAtmosphere final : public engine::Component {
public:
    engine::Color skyColor{0.49f, 0.78f, 0.96f, 1};
    bool fog = false;
    engine::Color fogColor{0.75f, 0.87f, 0.96f, 1};
    float fogStart = 40;
    float fogEnd = 160;
    float lightIntensity = 1;
    engine::Color ambientColor{0.42f, 0.46f, 0.55f, 1};

    static void fields(engine::FieldSet<LevelAtmosphere>& f);

protected:
    void onEnable() override;
};

}  // namespace game
