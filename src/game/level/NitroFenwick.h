#pragma once
#include <memory>

#include "engine/assets/FieldSet.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
}
namespace vehicle {
class VehicleController;
}

namespace game {

// A nitro boost for a vehicle: while asked for and not empty it lifts the
// top speed, pushes the vehicle forward and drains; otherwise it refills.
// The children of nitroGroup are its flames, shown on the steps that boost.
class NitroFenwick final : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rigid;
    float topspeedCache = 0;
    bool usingNitro = false;
    float nitroStrength = 5;
    float addedNitroSpeed = 25;
    float nitroRegenerationRate = 0.1f;
    float nitroDepletionRate = 0.25f;
    float nitroCapacity = 1;
    float nitroAddedSpeed = 20;
    float nitroTopSpeed = 150;
    engine::Ref<engine::GameObject> nitroGroup;
    engine::Ref<engine::AudioSource> nitroAudioSource;
    std::shared_ptr<const engine::AudioClip> nitroSound;

    static void fields(engine::FieldSet<NitroFenwick>& f);

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void showFlames(bool shown);
    void tuneSound(float volume, float pitch, float dt);

    engine::Ref<vehicle::VehicleController> car_;
};

}  // namespace game
