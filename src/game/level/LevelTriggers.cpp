#include "game/level/LevelTriggers.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VX_Finish);
ENGINE_REGISTER_COMPONENT(VX_Fail);

namespace {

bool isPlayer(const engine::Collider& other) { return other.gameObject().compareTag("Player"); }

}  // namespace

void VX_Finish::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) return;
    GameManager& game = GameManager::Instance();
    game.TaskComplete();
    // Held in place once the level is over; with objectives left it drives on to the next one.
    if (game.Objectives > 0) return;
    if (auto* body = other.gameObject().getComponentInParent<engine::Rigidbody>()) body->setKinematic(true);
}

void VX_Fail::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) GameManager::Instance().GameLoose(0);
}

}  // namespace game
