/*
 * Hands a collider's rebuild request to the physics system for its whole object, and drops it when
 * no Engine exists.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

void Collider::rebuild() {
    if (Engine::exists()) PhysicsSystem::current().rebuild(gameObject());
}

bool Collider::compareTag(std::string_view tag) const { return gameObject().compareTag(tag); }

}  // namespace engine
