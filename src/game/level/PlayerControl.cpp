/*
 * Moves the figure on each frame along its own forward and right axes by the raw input, then sets
 * its height from a ray cast downwards. The horizontal move comes first, so the ray starts from
 * the new position.
 */
#include "game/level/PlayerControl.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlayerControl);

namespace {

constexpr float kLookAhead = 2;
// The ray starts this far above the figure: from its own height it would
// start inside a slope that rises ahead and miss it.
constexpr float kRayLift = 2;

}  // namespace

void PlayerControl::fields(engine::FieldSet<PlayerControl>& f) {
    f.field("walk", &PlayerControl::walk).field("run", &PlayerControl::run).field("speed", &PlayerControl::speed);
}

// Overwrites whatever the scene gave for walk; speed is the value to set there.
void PlayerControl::start() { walk = speed; }

void PlayerControl::update() {
    using engine::Input;
    if (Input::getKeyDown(engine::Key::LeftShift)) speed *= run;
    else speed = walk;
    engine::Transform& t = transform();
    const engine::Quat turn = t.rotation();
    const engine::Vec3 forward = turn.rotate({0, 0, 1});
    dir = (forward * Input::getAxisRaw(engine::Axis::Vertical) +
           turn.rotate({1, 0, 0}) * Input::getAxisRaw(engine::Axis::Horizontal)) *
          (speed * engine::Time::deltaTime());
    t.setPosition(t.position() + dir);
    const engine::Vec3 here = t.position();
    // The height is taken 2 units ahead: on a slope rising 1 in 4 the figure stands 0.5 above the
    // ground beneath it.
    const auto hit = engine::Physics::raycast(here + forward * kLookAhead + engine::Vec3{0, kRayLift, 0}, {0, -1, 0});
    // Where the ray hits nothing, the ground counts as height 0.
    const float ground = hit ? hit->point.y : 0;
    dirY = {0, ground - here.y, 0};
    t.setPosition(here + dirY);
}

}  // namespace game
