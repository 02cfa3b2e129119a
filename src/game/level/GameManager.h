#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class LevelController;

// The level-play state that outlives scene changes, and the entry point
// through which a level's finish and fail triggers report to the level
// controller without holding it.
//
// Reached through Instance(); the instance belongs to the current engine (see
// ProcessInstance), so a fresh engine starts with the initial values.
class GameManager {
public:
    static constexpr std::string_view Loose = "Loose";  // GameStatus of a lost level

    static GameManager& Instance();

    bool Initialized = false;  // the save record has been created and loaded
    std::int32_t CurrentLevel = 1;
    std::int32_t CurrentPlayer = 1;  // zero-based index of the chosen vehicle
    bool isParked = false;
    std::optional<std::string> GameStatus;  // null while playing; "Loose" once lost
    std::int32_t Objectives = 0;            // objectives of the running level not yet reached
    bool steeringControl = false;
    bool arrowControl = true;

    // The calls to the level controller log an error and change nothing when
    // the scene has no object tagged "GameController" with one.
    void TaskComplete();
    void GameLoose(std::int32_t reasonIndex);
    void PauseTimer();
    void ResumeTimer();

    void UpdateInventory() {}
    // Coins and unlocks of the save file; each saves it.
    void CoinsPurchase(std::int32_t coins);
    void UnlockLevels();
    void UnlockCars();
    void UnlockEverything();

private:
    static LevelController* findLevelController(std::string_view operation);
};

}  // namespace game
