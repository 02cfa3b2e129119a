/*
 * Chooses on each physics step between boosting and recovering. Starting the component caches the
 * vehicle's body, its controller and its normal top speed. A boosting step then raises the top
 * speed, drains nitroCapacity and pushes the vehicle, while any other step puts the cached top
 * speed back and may refill. Sound and flames follow the same choice.
 */
#include "game/level/NitroFenwick.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NitroFenwick);

namespace {

constexpr float kBoostPitch = 1.5f;
// A vehicle at rest still jitters on its springs by hundredths of a km/h:
// that is not moving.
constexpr float kMovingKmh = 0.1f;

// Stops at the target instead of passing it: from 0.003 towards 0 with a step of 0.005 the result
// is 0, not -0.002. The step must not be negative.
float moveTowards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace

void NitroFenwick::fields(engine::FieldSet<NitroFenwick>& f) {
    f.field("usingNitro", &NitroFenwick::usingNitro)
        .field("nitroStrength", &NitroFenwick::nitroStrength)
        .field("addedNitroSpeed", &NitroFenwick::addedNitroSpeed)
        .field("nitroRegenerationRate", &NitroFenwick::nitroRegenerationRate)
        .field("nitroDepletionRate", &NitroFenwick::nitroDepletionRate)
        .field("nitroCapacity", &NitroFenwick::nitroCapacity)
        .field("nitroAddedSpeed", &NitroFenwick::nitroAddedSpeed)
        .field("nitroTopSpeed", &NitroFenwick::nitroTopSpeed)
        .field("nitroGroup", &NitroFenwick::nitroGroup)
        .field("nitroAudioSource", &NitroFenwick::nitroAudioSource)
        .field("nitroSound", &NitroFenwick::nitroSound);
}

void NitroFenwick::start() {
    if (nitroAudioSource) nitroAudioSource->setClip(nitroSound);
    rigid = getComponent<engine::Rigidbody>();
    car_ = getComponent<vehicle::VehicleController>();
    // Read before any boost changes it. Steps without a boost write this value back, so a top
    // speed set elsewhere after start does not last.
    if (car_) topspeedCache = car_->topSpeed;
    if (nitroGroup) {
        nitroGroup->setActive(true);
        showFlames(false);
    }
}

void NitroFenwick::fixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    // A vehicle at rest gets no boost and loses no charge, even while nitro is asked for.
    if (usingNitro && nitroCapacity > 0 && car_ && car_->speedKmh() > kMovingKmh) {
        car_->topSpeed = nitroTopSpeed;
        // At the default rate of 0.25 per second a full charge of 1 lasts 4 seconds.
        nitroCapacity = moveTowards(nitroCapacity, 0, nitroDepletionRate * dt);
        if (rigid) rigid->addForce(car_->forward() * nitroStrength, engine::ForceMode::Acceleration);
        tuneSound(1, kBoostPitch, dt);
        showFlames(true);
        return;
    }
    tuneSound(0, 1, dt);
    if (car_) car_->topSpeed = topspeedCache;
    showFlames(false);
    // Refilling waits until nitro is no longer asked for, so holding it on an empty charge neither
    // boosts nor refills. At the default 0.1 per second, empty to full takes 10 seconds.
    if (!usingNitro && nitroRegenerationRate > 0)
        nitroCapacity = moveTowards(nitroCapacity, 1, nitroRegenerationRate * dt);
}

void NitroFenwick::tuneSound(float volume, float pitch, float dt) {
    if (!nitroAudioSource) return;
    // Closes a share of the remaining gap on each step, 4% at a step of 0.02 s, so the sound
    // swells and fades instead of switching.
    nitroAudioSource->setVolume(engine::lerp(nitroAudioSource->volume(), volume, 2 * dt));
    nitroAudioSource->setPitch(engine::lerp(nitroAudioSource->pitch(), pitch, 2 * dt));
}

void NitroFenwick::showFlames(bool shown) {
    if (!nitroGroup) return;
    for (const auto& flame : nitroGroup->children()) flame->setActive(shown);
}

}  // namespace game
