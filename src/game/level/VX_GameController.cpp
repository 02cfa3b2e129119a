/*
 * Builds one level of the scene and carries it through to its end. Init loads the saved progress
 * if needed, picks the level and the vehicle, places the vehicle, removes the other levels and
 * starts the countdown and the game panel. From then on OnLevelCheck reads the objective count and
 * status from GameManager and either moves to the next finish point or ends the level with a win
 * or lost panel. FinishCount ties these steps together: it is the index of the next objective to
 * activate, one past the current one.
 */
#include "game/level/VX_GameController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"
#include "game/progress/BrawnManager.h"
#include "game/progress/SaveData.h"
#include "game/progress/VX_SaveLoad.h"
#include "game/ui/GamePanel.h"
#include "game/ui/LostPanel.h"
#include "game/ui/PausePanel.h"
#include "game/ui/SceneNames.h"
#include "game/ui/UIManagerK.h"
#include "game/ui/WinPanel.h"
#include "game/progress/GrantLedger.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VX_GameController);

namespace {

constexpr float kEndDelay = 0.5f;
constexpr float kStoppedDrag = 5;
constexpr int kSoundEffectPriority = 128;

// Scene references may be unset; those are skipped, so callers need no check of their own.
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// The wait leaves the raised drag time to slow the vehicle before the time scale changes.
engine::Routine slowDownAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    engine::Time::setTimeScale(PausePanel::PausedTimeScale);
}

}  // namespace

void VX_GameController::fields(engine::FieldSet<VX_GameController>& f) {
    f.field("PreviousScene", &VX_GameController::PreviousScene)
        .field("NextScene", &VX_GameController::NextScene)
        .field("Game_Elements", &VX_GameController::Game_Elements)
        .field("carController", &VX_GameController::carController)
        .field("SFX_Elements", &VX_GameController::SFX_Elements)
        .field("PlayableLevels", &VX_GameController::PlayableLevels)
        .field("Levels", &VX_GameController::Levels)
        .field("starSlider", &VX_GameController::starSlider)
        .field("totalCoins", &VX_GameController::totalCoins)
        .field("playableCars", &VX_GameController::playableCars)
        .field("carCamera", &VX_GameController::carCamera)
        .field("playableSteerings", &VX_GameController::playableSteerings)
        .field("playerSteering", &VX_GameController::playerSteering)
        .field("Fader", &VX_GameController::Fader)
        .field("ReasonBased", &VX_GameController::ReasonBased)
        .field("States", &VX_GameController::States);
}

// The level buttons and the objective arrow reach the controller through this pointer.
void VX_GameController::awake() { instance = this; }

void VX_GameController::start() {
    // GameManager is shared, so a loss left from an earlier level must be cleared or OnLevelCheck
    // would take the new one for lost.
    GameManager::Instance().GameStatus.reset();
    engine::Time::setTimeScale(1);
    setControls();
    Init();
}

void VX_GameController::Init() {
    GameManager& game = GameManager::Instance();
    // The flag lives in GameManager, not in this component, so a later level keeps the progress
    // already in memory. Fresh data is installed before loading, as the load comes on top of it.
    if (!game.Initialized) {
        SaveData::SetInstance(SaveData{});
        VX_SaveLoad::LoadProgress();
        game.Initialized = true;
    }
    // Must come before chooseLevel, whose fallback to level 1 needs at least one level to exist.
    if (Levels.empty()) {
        engine::Log::error("VX_GameController: the level scene defines no levels; back to the menu");
        leaveScene();
        return;
    }
    // The bar is drawn by its fill fraction (asset fields cannot say so: "type" names the component there).
    if (starSlider) starSlider->type = engine::ImageType::Filled;
    // The order matters: the level number is fixed before its data is used, setupLevel places the
    // vehicle that pickCar stored, and activateLevel sets LevelTime before the countdown is
    // scheduled.
    chooseLevel();
    car_ = pickCar();
    setupLevel();
    activateLevel();
    if (!level().Objectives.empty()) ActivateFinishPoint();
    isTimerEnabled = level().isTimeBased;
    show(Game_Elements.Timer, isTimerEnabled);
    if (isTimerEnabled) scheduleCountdown();
    initializeCar();
    UIManagerK::Instance().ShowPanel<GamePanel>();
}

void VX_GameController::chooseLevel() {
    GameManager::Instance().isParked = false;
    currentLevel = BrawnManager::Instance().tempLevelId;
    // Levels count from 1: with three levels, 1 to 3 are accepted, while 0 and 4 fall back to
    // level 1. The size is cast to a signed type so that the comparison with a signed number stays
    // signed.
    if (currentLevel < 1 || currentLevel > static_cast<std::int32_t>(Levels.size())) {
        engine::Log::error("VX_GameController: level " + std::to_string(currentLevel) + " is not one of the scene's " +
                           std::to_string(Levels.size()) + " levels; playing level 1");
        currentLevel = 1;
    }
}

void VX_GameController::setupLevel() {
    engine::Time::setTimeScale(1);
    for (auto* element : {&Game_Elements.LevelComplete, &Game_Elements.LevelFailed, &Game_Elements.GameExit,
                          &Game_Elements.LoadingScreen, &Game_Elements.PauseMenu})
        show(*element, false);
    Level_Data& data = level();
    if (data.Objectives.empty()) {
        engine::Log::error("No Objectives have been defined in the inspector !");
    } else {
        // All finish points start hidden; ActivateFinishPoint then shows them one at a time.
        for (std::size_t i = 0; i < data.Objectives.size(); ++i) {
            show(data.Objectives[i].FinishPoint, false);
            if (data.Objectives[i].Instruction.empty())
                engine::Log::warning("Please write insctruction for Level->" +
                                     std::to_string(GameManager::Instance().CurrentLevel) + " Objective->" +
                                     std::to_string(i + 1) + " in the inspector !");
        }
    }
    if (!data.playerCar.empty()) {
        ItemSpawner& spawn = data.playerCar[0];
        // Replaces the item the scene listed, in the level's own record. Without a vehicle nothing
        // is placed, and without a spawn point the vehicle stays where the scene has it.
        spawn.Item = car_;
        if (spawn.Item) {
            spawn.Item->setActive(true);
            if (spawn.SpawnPoint) {
                spawn.Item->transform().setPosition(spawn.SpawnPoint->position());
                spawn.Item->transform().setRotation(spawn.SpawnPoint->rotation());
            }
        }
    }
    if (data.GiveReward && data.RewardLevels.empty())
        engine::Log::error("No Rewards have been defined in the inspector !");
    createSoundEffectPlayer();
}

// The parent is optional: without it the player is still created, only unparented and after a
// warning.
void VX_GameController::createSoundEffectPlayer() {
    AudioSource_Parent = engine::GameObject::find("SFXController");
    engine::GameObject& player = engine::GameObject::create("FX_AudioSource");
    if (AudioSource_Parent) {
        player.transform().setPosition(AudioSource_Parent->transform().position());
        player.transform().setRotation(AudioSource_Parent->transform().rotation());
        player.setParent(AudioSource_Parent.get());
    } else {
        engine::Log::warning("VX_GameController: no object named \"SFXController\" holds the sound-effect player");
    }
    player.addComponent<engine::AudioSource>().setPriority(kSoundEffectPriority);
    FX_AudioSource = engine::GameObject::find("FX_AudioSource");
}

void VX_GameController::activateLevel() {
    for (std::size_t k = 0; k < Levels.size(); ++k) {
        engine::GameObject* root = Levels[k].LevelObject.get();
        if (!root) continue;
        // Element k is level k + 1. The other levels lose their objects but keep their records, so
        // the indices into Levels stay valid.
        if (static_cast<std::int32_t>(k) + 1 == currentLevel) root->setActive(true);
        else engine::destroy(root);
    }
    const auto objectives = static_cast<std::int32_t>(level().Objectives.size());
    // OnLevelCheck later copies this shared count back into ObjectivesLeft.
    GameManager::Instance().Objectives = objectives;
    ObjectivesLeft = objectives;
    // 2 minutes and 30 seconds give 150.
    OriginalTime = LevelTime = static_cast<float>(level().Minutes * 60 + level().Seconds);
}

// Hides the previous finish point and shows the next, while ShowInstruction advances the count.
// With two objectives, count 0 shows point 0, count 1 hides it and shows point 1, and count 2 only
// hides point 1 and returns.
void VX_GameController::ActivateFinishPoint() {
    std::vector<Objectives_Info>& objectives = level().Objectives;
    const auto n = static_cast<std::size_t>(FinishCount);
    if (n > 0 && n <= objectives.size()) show(objectives[n - 1].FinishPoint, false);
    if (n >= objectives.size()) return;
    show(objectives[n].FinishPoint, true);
    ShowInstruction();
}

void VX_GameController::ShowInstruction() {
    const std::vector<Objectives_Info>& objectives = level().Objectives;
    const auto n = static_cast<std::size_t>(FinishCount);
    if (n < objectives.size() && Game_Elements.InstructionText)
        if (auto* text = Game_Elements.InstructionText->getComponent<engine::Text>())
            text->setText(objectives[n].Instruction);
    // Counts up even when there is no text to set, since this is what moves the level on. An extra
    // call would skip an objective.
    ++FinishCount;
}

// FinishCount has already moved past the active objective, hence the - 1. Gives null before the
// first activation, once no objectives are left, and when the point is unset or inactive.
engine::GameObject* VX_GameController::currentFinishPoint() {
    if (!built() || FinishCount < 1 || GameManager::Instance().Objectives <= 0) return nullptr;
    const std::vector<Objectives_Info>& objectives = level().Objectives;
    const auto n = static_cast<std::size_t>(FinishCount - 1);
    if (n >= objectives.size() || !objectives[n].FinishPoint) return nullptr;
    engine::GameObject* point = objectives[n].FinishPoint.get();
    return point->activeInHierarchy() ? point : nullptr;
}

// The argument is ignored; the state comes from GameManager, which must be updated before this
// call.
void VX_GameController::OnLevelCheck(std::int32_t) {
    if (!built()) return;
    GameManager& game = GameManager::Instance();
    ObjectivesLeft = game.Objectives;
    const bool lost = game.GameStatus == GameManager::Loose;
    const bool hasObjectives = !level().Objectives.empty();
    auto advance = [&] {
        if (hasObjectives) ActivateFinishPoint();
        else engine::Log::warning("No Objectives have been defined in the inspector !");
    };
    if (ObjectivesLeft > 0 && !lost) {
        advance();
    } else if (ObjectivesLeft == 0) {
        // With one advance made per objective, none is left to show, so this call just hides the
        // last finish point.
        advance();
        if (level().GiveReward) GiveRewards();
        endLevel();
    } else if (lost) {
        endLevel();
    }
}

void VX_GameController::endLevel() {
    // A named local, so it lasts until this method returns and covers the save and the panels
    // below.
    GrantLedger::Cause cause("VX_GameController.endLevel");
    for (auto& music : SFX_Elements.BGMusicLoops) show(music, false);
    cancelInvoke();
    // The fade's pending hide went with the timed calls: take it down now, or
    // it would stay over the end of the level.
    show(Fader, false);
    // Only the linear drag is raised; the angular drag is passed back unchanged.
    if (engine::Rigidbody* body = chosenCarBody()) body->setDrag(kStoppedDrag, body->angularDrag);
    show(carController, false);
    GameManager::Instance().PauseTimer();
    show(SFX_Elements.CountDown, false);

    UIManagerK& ui = UIManagerK::Instance();
    // Any status other than Loose takes the win branch.
    if (GameManager::Instance().GameStatus == GameManager::Loose) {
        ui.ShowPanel<LostPanel>();
    } else {
        // Progress moves only when the level played is the saved one: with 4 saved, winning 4
        // saves 5, while replaying 2 leaves 4. Without save data the win panel still appears.
        if (SaveData* save = SaveData::InstanceFor("VX_GameController level end"); save && save->Level == currentLevel) {
            save->Level = currentLevel + 1;
            VX_SaveLoad::SaveProgress();
        }
        ui.ShowPanel<WinPanel>();
    }
    startRoutine(slowDownAfter(kEndDelay));
}

// An index outside the list, or one whose entry is unset, falls back to vehicle 0. That entry may
// be unset too, so the result can be null even with a filled list.
engine::GameObject* VX_GameController::pickCar() const {
    if (playableCars.empty()) {
        engine::Log::error("VX_GameController: the level scene has no vehicles");
        return nullptr;
    }
    const std::int32_t index = GameManager::Instance().CurrentPlayer;
    if (index >= 0 && index < static_cast<std::int32_t>(playableCars.size()) && playableCars[index])
        return playableCars[static_cast<std::size_t>(index)].get();
    engine::Log::error("VX_GameController: no vehicle " + std::to_string(index) + " in the level scene; driving vehicle 0");
    return playableCars[0].get();
}

// Null both without a vehicle and when the vehicle has no body, so callers must check.
engine::Rigidbody* VX_GameController::chosenCarBody() const {
    return car_ ? car_->getComponent<engine::Rigidbody>() : nullptr;
}

void VX_GameController::leaveScene() { engine::SceneManager::loadScene(SceneNames::Main); }

}  // namespace game
