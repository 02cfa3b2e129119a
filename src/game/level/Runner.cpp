/*
 * Moves the object along its own forward axis on each frame, by a step that grows with time until
 * it reaches 1.
 */
#include "game/level/Runner.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Runner);

void Runner::fields(engine::FieldSet<Runner>& f) {
    f.field("speed", &Runner::speed).field("acceleration", &Runner::acceleration);
}

void Runner::update() {
    // The test comes before the addition, so speed may end slightly above 1: 0.99 plus 0.02 stays
    // at 1.01.
    if (speed < 1) speed += acceleration * engine::Time::deltaTime();
    engine::Transform& t = transform();
    t.setPosition(t.position() + t.rotation().rotate({0, 0, 1}) * speed);
}

}  // namespace game
