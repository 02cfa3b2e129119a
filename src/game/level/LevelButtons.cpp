// The level screen's buttons, the rewarded video, revive and the vehicle hand-over.
#include "engine/audio/AudioListener.h"
#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/audio/BKMusic.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/level/GameManager.h"
#include "game/level/VX_GameController.h"
#include "game/level/VehicleLink.h"
#include "game/progress/SaveData.h"
#include "game/progress/VX_SaveLoad.h"
#include "game/ui/PausePanel.h"
#include "game/ui/UIManagerK.h"
#include "packages/vehicle/ChaseCamera.h"
#include "game/progress/GrantLedger.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 1.5f;
constexpr float kDrivingDrag = 0.05f;
constexpr engine::Color kTimerColor{1, 1, 1, 1};
// The order matters: each position is also the index of the matching sprite in playableSteerings.
constexpr const char* kSteeringNames[] = {"Sedan", "Sports", "Muscle"};

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void resumeAudio() {
    // Lifts the pause only if the save record exists and has sound on, so a player who turned
    // sound off does not get it back by resuming or changing scene.
    if (SaveData* save = SaveData::Instance(); save && save->IsSoundOn) engine::AudioListener::setPause(false);
}

void showNative(std::string_view placement) { ClientIdeSystem::Control(ClientIde::Native, placement); }

}  // namespace

void VX_GameController::PauseGame() {
    UIManagerK::Instance().ShowPanel<PausePanel>();
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/Button");
}

void VX_GameController::ResumeGame() {
    engine::Time::setTimeScale(1);
    resumeAudio();
    showNative("108");
}

void VX_GameController::RetryLevel() {
    resumeAudio();
    show(Game_Elements.LoadingScreen, true);
    // Loads the running scene again; CurrentLevel is untouched, so the same level is played.
    engine::SceneManager::loadScene(engine::SceneManager::activeScene().buildIndex());
    showNative("108");
}

void VX_GameController::NextLevel() {
    resumeAudio();
    // On the last playable level there is nothing to move on to: the count stays and no scene is
    // loaded.
    if (currentLevel != PlayableLevels) {
        // Raised before the load, so that the next scene starts with the new number.
        ++GameManager::Instance().CurrentLevel;
        show(Game_Elements.LoadingScreen, true);
        engine::SceneManager::loadScene(SceneName(NextScene));
    }
    showNative("108");
}

void VX_GameController::MainMenu() {
    resumeAudio();
    show(Game_Elements.LoadingScreen, true);
    engine::SceneManager::loadScene(SceneName(PreviousScene));
    showNative("106");
}

void VX_GameController::levelFail() {
    show(Game_Elements.continueScreen, false);
    show(Game_Elements.LevelFailed, true);
    showNative("104");
}

void VX_GameController::ShowRewardedAdNow() {
    // The answer comes through a callback, by which time the level may have been left; the
    // reference is tested there before use.
    engine::Ref<VX_GameController> self = this;
    ClientIdeSystem::Control(ClientIde::Video, "buy", FlagAnswer{[self](bool watched) {
                                 if (!watched) {
                                     ClientIdeSystem::Control(ClientIde::Toast, "Advertising Playback Failed");
                                     return;
                                 }
                                 // A named local, so it lives until the callback ends and covers
                                 // the whole reward below.
                                 GrantLedger::Cause paidBy(GrantLedger::videoCause("buy"));
                                 if (self) self->OnRewardedVideoComplete();
                                 ClientIdeSystem::Control(ClientIde::Toast, "Rewards Have Been Distributed");
                             }});
}

void VX_GameController::OnRewardedVideoComplete() {
    // One reward per video: if both flags are set, revive wins and no coins are given.
    if (revive) reviveMe();
    else if (doubleCoins) getDoubleCoins();
}

void VX_GameController::reviveMe() {
    // level() is read below, so nothing may be changed before the level has been built.
    if (!built()) return;
    GameManager& game = GameManager::Instance();
    // Must be cleared for the level to go on: while it reads Loose, GameTimer takes no time off
    // and GameLoose ignores a further loss.
    game.GameStatus.reset();
    engine::Time::setTimeScale(1);
    if (Game_Elements.Timer_txt)
        if (auto* text = Game_Elements.Timer_txt->getComponent<engine::Text>()) text->color = kTimerColor;
    game.ResumeTimer();
    // Gives back half the level's full time, whatever was left at the loss. The divisions are on
    // integers: 1 minute 31 seconds gives 15 + 30 = 45. The result has to be a whole number, as
    // GameTimer counts down by ones and tests for exactly 0.
    LevelTime = static_cast<float>(level().Seconds / 2 + (level().Minutes * 60) / 2);
    if (isTimerEnabled) scheduleCountdown();
    show(carCamera, true);
    for (auto& music : SFX_Elements.BGMusicLoops) show(music, true);
    show(Game_Elements.continueScreen, false);
    show(carController, true);
    if (engine::Rigidbody* body = chosenCarBody()) {
        // The body is handed back to the physics and given its driving drag; its angular drag is
        // kept.
        body->setKinematic(false);
        body->setDrag(kDrivingDrag, body->angularDrag);
    }
}

void VX_GameController::getDoubleCoins() {
    GrantLedger::Cause cause("VX_GameController.getDoubleCoins");
    SaveData* save = SaveData::InstanceFor("VX_GameController.getDoubleCoins");
    if (!save) return;
    // Adds the bonus once while the text shows it twice: with a bonus of 50 the balance grows by
    // 50 and the text reads 100. The sum is made in 64 bits and clamped, so it cannot wrap.
    save->Coins = engine::saturateToInt32(std::int64_t{save->Coins} + tempTimeBonus);
    VX_SaveLoad::SaveProgress();
    if (totalCoins) totalCoins->setText(std::to_string(2 * tempTimeBonus));
}

void VX_GameController::setControls() {
    const GameManager& game = GameManager::Instance();
    // Steering wins if both flags are set; if neither is, the controls stay as they are. toggle
    // holds the choice the next changeControls will apply, so it is the opposite of the one made
    // here.
    if (game.steeringControl) {
        setSteeringWheelControls(true);
        toggle = false;
    } else if (game.arrowControl) {
        setSteeringWheelControls(false);
        toggle = true;
    }
}

void VX_GameController::changeControls() {
    GameManager& game = GameManager::Instance();
    // toggle is used before it is flipped: when true, the wheel is turned on, steeringControl
    // becomes true and toggle ends false, so the next press brings the arrows back. The choice is
    // kept in GameManager, where setControls finds it in the next scene.
    setSteeringWheelControls(toggle);
    game.steeringControl = toggle;
    game.arrowControl = !toggle;
    toggle = !toggle;
    showNative("108");
}

void VX_GameController::initializeCar() {
    show(carController, true);
    show(carCamera, true);
    // The controller and camera are shown even without a car; only the steps that need one are
    // skipped.
    if (!car_) return;
    startVehicleEngine(*car_, carController.get());
    if (carCamera)
        if (auto* chase = carCamera->getComponent<vehicle::ChaseCamera>()) chase->target = &car_->transform();
    if (!playerSteering) return;
    auto* image = playerSteering->getComponent<engine::Image>();
    for (std::size_t i = 0; i < std::size(kSteeringNames); ++i) {
        // Matches part of the object's name, so "Sports_02" picks index 1. The first match ends
        // the search; with no match the wheel keeps its sprite.
        if (car_->name().find(kSteeringNames[i]) == std::string::npos) continue;
        if (image && i < playableSteerings.size()) image->sprite = playableSteerings[i];
        break;
    }
}

void VX_GameController::FadeNow() {
    show(Fader, true);
    // Hidden by a delayed call, so the caller does not wait: CompleteAnimation sets up its scene
    // behind the fader in the meantime.
    invoke("HideFade", kFadeSeconds, [this] { show(Fader, false); });
}

}  // namespace game
