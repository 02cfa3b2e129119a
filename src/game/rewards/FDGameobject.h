#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Makes a lucky-bag icon lively: it pulses between its scale and Rate times
// it every btnTime seconds and turns once every rotateDuration seconds, on
// real time, under the tween identifier "FDGameobject".
class FDGameobject final : public engine::Component {
public:
    float Rate = 1.15f;
    float btnTime = 0.25f;
    float rotateDuration = 5;
    engine::Vec3 BaseScale = engine::Vec3::one();

    static void fields(engine::FieldSet<FDGameobject>& f);

protected:
    void start() override;
};

}  // namespace game
