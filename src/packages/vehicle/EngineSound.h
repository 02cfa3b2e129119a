#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace vehicle {

class VehicleController;

// The engine's hum on the AudioSource of its object: looped while the
// engine runs, its pitch rising from idlePitch at a standstill to topPitch
// at top speed, a little louder under throttle. `vehicle` defaults to the
// controller on this object or above it.
class EngineSound : public engine::Component {
public:
    engine::Ref<VehicleController> vehicle;
    float idlePitch = 0.7f;
    float topPitch = 2.0f;
    float idleVolume = 0.5f;
    float throttleVolume = 1.0f;

    static void fields(engine::FieldSet<EngineSound>& f);

protected:
    void start() override;
    void update() override;
};

}  // namespace vehicle
