/*
 * Asks the controller on each frame for the current finish point and the chosen vehicle, then
 * places this object above the vehicle and turns it towards the point.
 */
#include "game/level/ObjectiveArrow.h"

#include <cmath>
#include <numbers>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/VX_GameController.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ObjectiveArrow);

void ObjectiveArrow::fields(engine::FieldSet<ObjectiveArrow>& f) {
    f.field("height", &ObjectiveArrow::height).field("arrow", &ObjectiveArrow::arrow);
}

void ObjectiveArrow::lateUpdate() {
    VX_GameController* controller = VX_GameController::instance.get();
    engine::GameObject* target = controller ? controller->currentFinishPoint() : nullptr;
    engine::GameObject* car = controller ? controller->chosenVehicle() : nullptr;
    // Only the child is switched off. This object stays active, so its update keeps running and
    // can show the arrow again.
    if (arrow) arrow->setActive(target && car);
    if (!target || !car) return;
    const engine::Vec3 from = car->transform().position();
    const engine::Vec3 to = target->transform().position();
    // The x difference comes first because yaw 0 faces +z: a target straight along +x gives 90
    // degrees. Height is left out, so the arrow stays level.
    const float yaw = std::atan2(to.x - from.x, to.z - from.z) * 180 / std::numbers::pi_v<float>;
    transform().setPosition(from + engine::Vec3{0, height, 0});
    transform().setRotation(engine::Quat::euler({0, yaw, 0}));
}

}  // namespace game
