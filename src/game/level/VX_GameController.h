#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/level/LevelController.h"
#include "game/level/LevelScreenRecords.h"
#include "game/level/Level_Data.h"
#include "game/level/Scenes.h"

namespace engine {
class Rigidbody;
}

namespace game {

// The level scene's controller, on the object tagged "GameController": builds
// the level chosen in the menus, advances its objectives one finish point at
// a time, runs its countdown, fills the star bar and ends the level with the
// win or lose panel. Serves the level screen's buttons too.
class VX_GameController final : public LevelController {
public:
    // Configuration, from the scene data.
    Scenes PreviousScene = Scenes::MainMenu;
    Scenes NextScene = Scenes::Gameplay;
    Game_Dialogues Game_Elements;
    engine::Ref<engine::GameObject> carController;
    SFX_Objects SFX_Elements;
    std::int32_t PlayableLevels = 10;
    std::vector<Level_Data> Levels;
    engine::Ref<engine::Image> starSlider;
    engine::Ref<engine::Text> totalCoins;
    std::vector<engine::Ref<engine::GameObject>> playableCars;
    engine::Ref<engine::GameObject> carCamera;
    std::vector<std::shared_ptr<const engine::Sprite>> playableSteerings;  // "Sedan", "Sports", "Muscle"
    engine::Ref<engine::GameObject> playerSteering;
    engine::Ref<engine::GameObject> Fader;
    // Declared by the scene data, read by no operation.
    bool ReasonBased = false;
    std::vector<GameOver> States;

    // Run-time state.
    static inline engine::Ref<VX_GameController> instance;
    bool toggle = false;  // touch arrows active (else the steering wheel)
    bool revive = false;
    bool doubleCoins = false;
    engine::Ref<engine::GameObject> AudioSource_Parent;
    engine::Ref<engine::GameObject> FX_AudioSource;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    std::string time;
    std::int32_t reward = 0;
    float TimePerct = 0;
    std::int32_t currentLevel = 0;
    std::int32_t FinishCount = 0;
    bool isTimerEnabled = false;
    std::int32_t ObjectivesLeft = 0;
    float LevelTime = 0;
    float OriginalTime = 0;
    std::int32_t tempTimeBonus = 0;

    static void fields(engine::FieldSet<VX_GameController>& f);

    // The level screen's buttons.
    void PauseGame();
    void ResumeGame();
    void RetryLevel();
    void NextLevel();
    void MainMenu();
    void levelFail();
    void ShowRewardedAdNow();
    void OnRewardedVideoComplete();
    void reviveMe();
    void getDoubleCoins();
    void setControls();
    void changeControls();
    void initializeCar();
    void FadeNow();
    void ShowInstruction();

    void OnLevelCheck(std::int32_t reasonIndex) override;

    // The finish point of the objective being driven to, if it has one.
    engine::GameObject* currentFinishPoint();
    engine::GameObject* chosenVehicle() const { return car_.get(); }

    // One countdown tick; scheduled as "GameTimer" every second of game time.
    void GameTimer();
    void GiveRewards();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void Init();
    void chooseLevel();
    void setupLevel();
    void createSoundEffectPlayer();
    void activateLevel();
    void ActivateFinishPoint();
    void scheduleCountdown();
    void endLevel();
    // The operations on the level do nothing in a scene that built none.
    bool built() const { return currentLevel > 0; }
    Level_Data& level() { return Levels[static_cast<std::size_t>(currentLevel - 1)]; }
    engine::GameObject* pickCar() const;
    engine::Rigidbody* chosenCarBody() const;
    void showCountdownText();
    void leaveScene();

    engine::Ref<engine::GameObject> car_;  // the chosen vehicle
};

}  // namespace game
