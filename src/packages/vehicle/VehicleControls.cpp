/*
 * Merges keys, on-screen buttons, steering wheels and the scene's held input into one set of
 * inputs for a vehicle. It runs in lateUpdate and hands over the full set each frame, so a control
 * that was let go resets its input by itself. The choice between touch buttons and wheel lives in
 * an engine service shared by all instances, and each instance applies it to its own groups every
 * frame.
 */
#include "packages/vehicle/VehicleControls.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "packages/vehicle/SteeringWheel.h"
#include "packages/vehicle/VehicleButton.h"
#include "packages/vehicle/VehicleController.h"

namespace vehicle {
using engine::Key;

namespace {

// The game's one choice of on-screen control; an engine lives as long as
// the game, across scene loads.
struct MobileControlSetting final : engine::EngineService {
    MobileControlType type = MobileControlType::TouchScreen;
};

MobileControlSetting& setting() { return engine::Engine::current().service<MobileControlSetting>(); }

bool keyHeld(Key a, Key b) { return engine::Input::getKey(a) || engine::Input::getKey(b); }

void show(engine::GameObject* group, bool on) {
    // An unset group is skipped, and setActive is called only on a real change.
    if (group && group->activeSelf() != on) group->setActive(on);
}

}  // namespace

void VehicleControls::setMobileControlType(MobileControlType type) { setting().type = type; }
MobileControlType VehicleControls::mobileControlType() { return setting().type; }

void VehicleControls::start() {
    // Gathered once, so controls added under the object later are not read.
    for (auto* b : gameObject().getComponentsInChildren<VehicleButton>(true)) buttons_.emplace_back(b);
    for (auto* w : gameObject().getComponentsInChildren<SteeringWheel>(true)) wheels_.emplace_back(w);
}

void VehicleControls::showChosenControls() {
    const bool wheel = mobileControlType() == MobileControlType::SteeringWheel;
    show(touchButtons.get(), !wheel);
    show(steeringWheel.get(), wheel);
}

void VehicleControls::lateUpdate() {
    // Done before the vehicle check, so the right controls show even with no vehicle set.
    showChosenControls();
    VehicleController* v = vehicle.get();
    if (!v) return;
    bool held[5] = {};
    // Actions index the array by enum value; its size of 5 must grow with VehicleAction.
    auto on = [&](VehicleAction a) -> bool& { return held[static_cast<int>(a)]; };
    if (readsKeys) {
        on(VehicleAction::Gas) = keyHeld(Key::W, Key::UpArrow);
        on(VehicleAction::Brake) = keyHeld(Key::S, Key::DownArrow);
        on(VehicleAction::Handbrake) = engine::Input::getKey(Key::Space);
        on(VehicleAction::Left) = keyHeld(Key::A, Key::LeftArrow);
        on(VehicleAction::Right) = keyHeld(Key::D, Key::RightArrow);
    }
    for (auto& ref : buttons_) {
        VehicleButton* b = ref.get();
        // A button that is inactive or disabled does not count, even if it still reports being
        // pressed.
        if (b && b->pressed() && b->isActiveAndEnabled()) on(b->action) = true;
    }
    // Left and right held together cancel out.
    float steer = held_.steer + (on(VehicleAction::Right) ? 1.0f : 0.0f) - (on(VehicleAction::Left) ? 1.0f : 0.0f);
    for (auto& ref : wheels_) {
        SteeringWheel* w = ref.get();
        // Wheels add to the sum: the right arrow with a wheel at 0.5 gives 1.5, which the clamp
        // below cuts to 1.
        if (w && w->isActiveAndEnabled()) steer += w->value();
    }
    // A key or button means full throttle; otherwise the scene's analogue value passes through.
    // The brake works the same way.
    v->setThrottle(on(VehicleAction::Gas) ? 1.0f : held_.throttle);
    v->setBrake(on(VehicleAction::Brake) ? 1.0f : held_.brake);
    v->setHandbrake(on(VehicleAction::Handbrake) || held_.handbrake);
    v->setSteer(std::clamp(steer, -1.0f, 1.0f));
}

void VehicleControls::fields(engine::FieldSet<VehicleControls>& f) {
    f.field("vehicle", &VehicleControls::vehicle)
        .field("touchButtons", &VehicleControls::touchButtons)
        .field("steeringWheel", &VehicleControls::steeringWheel)
        .field("readsKeys", &VehicleControls::readsKeys);
}

ENGINE_REGISTER_COMPONENT(VehicleControls);

}  // namespace vehicle
