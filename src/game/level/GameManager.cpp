/*
 * Keeps the state of play and passes a level's events on to the controller found in the current
 * scene. Finishing or losing first updates Objectives or GameStatus here, then calls OnLevelCheck
 * so the controller can act on the new state. The purchase methods work on the save record instead
 * and write it out after each change.
 */
#include "game/level/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/level/LevelController.h"
#include "game/progress/ProcessInstance.h"
#include "game/progress/SaveData.h"
#include "game/progress/VX_SaveLoad.h"
#include "game/progress/GrantLedger.h"

namespace game {
GameManager& GameManager::Instance() { return ProcessInstance<GameManager>::get(); }

LevelController* GameManager::findLevelController(std::string_view operation) {
    // Searched anew on each call and not kept, since the controller belongs to a scene while this
    // object outlives scene changes.
    engine::GameObject* object = engine::GameObject::findWithTag("GameController");
    LevelController* controller = object ? object->getComponent<LevelController>() : nullptr;
    if (!controller)
        engine::Log::error("GameManager." + std::string(operation) +
                           ": no object tagged \"GameController\" with a level controller");
    return controller;
}

void GameManager::TaskComplete() {
    LevelController* controller = findLevelController("TaskComplete");
    if (!controller) return;
    // Stops at zero, so an extra report cannot make the count negative; the controller is still
    // asked to check.
    if (Objectives > 0) --Objectives;
    controller->OnLevelCheck(0);
}

void GameManager::GameLoose(std::int32_t reasonIndex) {
    // An empty GameStatus compares unequal to Loose, so the first loss passes. Later ones stop
    // here until the status is reset, as reviveMe does.
    if (GameStatus == Loose) {
        engine::Log::warning("Game loose being called multiple times !");
        return;
    }
    LevelController* controller = findLevelController("GameLoose");
    if (!controller) return;
    // Set only once a controller is found, so a failed lookup does not mark the level as lost, and
    // set before the check so the controller sees the loss.
    GameStatus = std::string(Loose);
    controller->OnLevelCheck(reasonIndex);
}

void GameManager::PauseTimer() {
    if (LevelController* controller = findLevelController("PauseTimer")) controller->TimerPaused = true;
}

void GameManager::ResumeTimer() {
    if (LevelController* controller = findLevelController("ResumeTimer")) controller->TimerPaused = false;
}

void GameManager::CoinsPurchase(std::int32_t coins) {
    GrantLedger::Cause cause("GameManager.CoinsPurchase");
    SaveData* record = SaveData::InstanceFor("GameManager.CoinsPurchase");
    if (!record) return;
    // The sum is made in 64 bits and then clamped: 2147483600 plus 100 gives 2147483647 and does
    // not wrap to a negative balance.
    record->Coins = engine::saturateToInt32(std::int64_t{record->Coins} + coins);
    VX_SaveLoad::SaveProgress();
}

void GameManager::UnlockLevels() {
    GrantLedger::Cause cause("GameManager.UnlockLevels");
    SaveData* record = SaveData::InstanceFor("GameManager.UnlockLevels");
    if (!record) return;
    record->Level = 20;
    record->UnlockLevels = true;
    VX_SaveLoad::SaveProgress();
}

void GameManager::UnlockCars() {
    GrantLedger::Cause cause("GameManager.UnlockCars");
    SaveData* record = SaveData::InstanceFor("GameManager.UnlockCars");
    if (!record) return;
    for (PlayerCar& car : record->Cars) car.unlocked = true;
    record->UnlockCars = true;
    VX_SaveLoad::SaveProgress();
}

void GameManager::UnlockEverything() {
    GrantLedger::Cause cause("GameManager.UnlockEverything");
    SaveData* record = SaveData::InstanceFor("GameManager.UnlockEverything");
    if (!record) return;
    // Both calls save on their own; the save at the end is still needed for the flag set after
    // them.
    UnlockLevels();
    UnlockCars();
    record->UnlockEverything = true;
    VX_SaveLoad::SaveProgress();
}

}  // namespace game
