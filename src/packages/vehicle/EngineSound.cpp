/*
 * Sets pitch from speed and volume from the pedals on every update, and starts or stops the source
 * as the engine does.
 */
#include "packages/vehicle/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "packages/vehicle/VehicleController.h"

namespace vehicle {

void EngineSound::start() {
    // A vehicle already assigned is kept; the search only fills an empty reference.
    if (!vehicle) vehicle = gameObject().getComponentInParent<VehicleController>();
}

void EngineSound::update() {
    auto* source = getComponent<engine::AudioSource>();
    VehicleController* v = vehicle.get();
    if (!source || !v) return;
    if (!v->engineRunning()) {
        if (source->isPlaying()) source->stop();
        return;
    }
    // The floor of 1 avoids dividing by zero, and fabs lets reversing raise the pitch too. Speed
    // 60 against topSpeed 120 gives 0.5, so the default pitches yield 1.35.
    const float share = std::clamp(std::fabs(v->speedKmh()) / std::max(v->topSpeed, 1.0f), 0.0f, 1.0f);
    source->setPitch(idlePitch + (topPitch - idlePitch) * share);
    // The stronger of throttle and brake sets the volume, so braking is heard as well.
    source->setVolume(idleVolume + (throttleVolume - idleVolume) * std::max(v->throttle(), v->brake()));
    // Played only when silent, so the loop is not restarted each frame.
    if (!source->isPlaying()) {
        source->setLoop(true);
        source->play();
    }
}

void EngineSound::fields(engine::FieldSet<EngineSound>& f) {
    f.field("vehicle", &EngineSound::vehicle)
        .field("idlePitch", &EngineSound::idlePitch)
        .field("topPitch", &EngineSound::topPitch)
        .field("idleVolume", &EngineSound::idleVolume)
        .field("throttleVolume", &EngineSound::throttleVolume);
}

ENGINE_REGISTER_COMPONENT(EngineSound);

}  // namespace vehicle
