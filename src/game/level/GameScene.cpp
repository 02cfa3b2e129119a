/*
 * Gathers touch buttons and keys into one set of inputs and hands it to the chosen vehicle each
 * frame. start() picks the vehicle and hooks up the buttons; from then on button events and
 * update() write the same inputs, and the latest change wins. The handbrake is not among the
 * values handed over: it works by raising the drag of the vehicle's body.
 */
#include "game/level/GameScene.h"

#include <cmath>
#include <cstdio>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputSystem.h"
#include "game/level/GameManager.h"
#include "game/level/LevelController.h"
#include "game/level/VehicleLink.h"
#include "game/ui/SceneNames.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameScene);

namespace {

// Linear drag while the handbrake is held; releasing it sets the rolling value below, not the drag
// the body had before.
constexpr float kHandbrakeDrag = 10;
constexpr float kRollingDrag = 0.01f;

bool sceneHasLevelController() {
    engine::GameObject* object = engine::GameObject::findWithTag("GameController");
    return object && object->getComponent<LevelController>();
}

}  // namespace

void GameScene::fields(engine::FieldSet<GameScene>& f) {
    f.field("handBrakebtn", &GameScene::handBrakebtn)
        .field("gasBtn", &GameScene::gasBtn)
        .field("brakeBtn", &GameScene::brakeBtn)
        .field("leftBtn", &GameScene::leftBtn)
        .field("rightBtn", &GameScene::rightBtn)
        .field("playerList", &GameScene::playerList);
}

// The page (and its browser tests) ask where the vehicle is, as truck-sim
// scripts read the transcript: the message "ReportPlayer" on GameController.
void GameScene::awake() {
    onMessage("ReportPlayer", [this](const std::string&) { reportPlayer(); });
}

void GameScene::start() {
    // Without a controller no level can be won or lost, so the scene is left before a vehicle is
    // picked. player is then null, which holdBrake and reportPlayer allow for.
    if (!sceneHasLevelController()) {
        engine::Log::error("GameScene: the level scene has no object tagged \"GameController\" with a level "
                           "controller; back to the menu");
        engine::SceneManager::loadScene(SceneNames::Main);
        return;
    }
    pickPlayer();
    // Each handler sets the input first and then works the vehicle package's own control on that
    // button. The handbrake has no input value to set, so it changes the drag instead.
    subscribe(handBrakebtn, [](GameScene& s) { s.holdBrake(true); s.HandbrakeDown(); },
              [](GameScene& s) { s.holdBrake(false); s.HandbrakeUp(); });
    subscribe(gasBtn, [](GameScene& s) { s.inputs.throttle = 1; s.GasDown(); },
              [](GameScene& s) { s.inputs.throttle = 0; s.GasUp(); });
    subscribe(brakeBtn, [](GameScene& s) { s.inputs.brake = 1; s.BrakeDown(); },
              [](GameScene& s) { s.inputs.brake = 0; s.BrakeUp(); });
    subscribe(leftBtn, [](GameScene& s) { s.inputs.steering = -1; s.LeftDown(); },
              [](GameScene& s) { s.inputs.steering = 0; s.LeftUp(); });
    subscribe(rightBtn, [](GameScene& s) { s.inputs.steering = 1; s.RightDown(); },
              [](GameScene& s) { s.inputs.steering = 0; s.RightUp(); });
}

// The press ignores the finger's position.
void GameScene::subscribe(const engine::Ref<TouchButton>& button, Handler press, Handler release) {
    // A button the scene does not set is left out; the others still work.
    if (!button) return;
    // The handlers are plain function pointers without captures, so the scene object is passed to
    // them when the event fires.
    button->onTouchDown.subscribe(*this, [this, press](engine::Vec2) { press(*this); });
    button->onTouchUp.subscribe(*this, [this, release] { release(*this); });
}

void GameScene::update() {
    using engine::Input;
    using engine::Key;
    // Keys act only on the frame they go down or up. Writing their held state each frame would put
    // an untouched key's zero over the value a finger is holding.
    if (Input::getKeyDown(Key::W)) inputs.throttle = 1;
    if (Input::getKeyUp(Key::W)) inputs.throttle = 0;
    if (Input::getKeyDown(Key::A)) inputs.steering = -1;
    if (Input::getKeyUp(Key::A)) inputs.steering = 0;
    if (Input::getKeyDown(Key::S)) inputs.brake = 1;
    if (Input::getKeyUp(Key::S)) inputs.brake = 0;
    if (Input::getKeyDown(Key::D)) inputs.steering = 1;
    if (Input::getKeyUp(Key::D)) inputs.steering = 0;
    if (Input::getKeyDown(Key::C)) holdBrake(true);
    if (Input::getKeyUp(Key::C)) holdBrake(false);
    // Comes after the keys so that a press reaches the vehicle in the same frame.
    holdVehicleInputs(gasBtn.get(), inputs.throttle, inputs.brake, inputs.steering);
}

void GameScene::holdBrake(bool held) {
    // Only the linear drag changes; the angular drag is passed back as it was.
    if (player) player->setDrag(held ? kHandbrakeDrag : kRollingDrag, player->angularDrag);
}

void GameScene::GasDown() { pressVehicleButton(gasBtn.get(), true); }
void GameScene::GasUp() { pressVehicleButton(gasBtn.get(), false); }
void GameScene::BrakeDown() { pressVehicleButton(brakeBtn.get(), true); }
void GameScene::BrakeUp() { pressVehicleButton(brakeBtn.get(), false); }
void GameScene::HandbrakeDown() { pressVehicleButton(handBrakebtn.get(), true); }
void GameScene::HandbrakeUp() { pressVehicleButton(handBrakebtn.get(), false); }
void GameScene::RightDown() { pressVehicleButton(rightBtn.get(), true); }
void GameScene::RightUp() { pressVehicleButton(rightBtn.get(), false); }
void GameScene::LeftDown() { pressVehicleButton(leftBtn.get(), true); }
void GameScene::LeftUp() { pressVehicleButton(leftBtn.get(), false); }

// Heading in degrees clockwise from the level's forward (+z), seen from above.
void GameScene::reportPlayer() const {
    if (!player) return;
    const engine::Transform& t = player->transform();
    const engine::Vec3 at = t.position();
    const engine::Vec3 ahead = t.rotation().rotate({0, 0, 1});
    char line[96];
    // With atan2(x, z), facing +z gives 0, +x gives 90 and -x gives -90, so headings run from -180
    // to 180 and not from 0 to 360.
    std::snprintf(line, sizeof line, "GameScene: player at (%.2f, %.2f) heading %.1f", at.x, at.z,
                  std::atan2(ahead.x, ahead.z) * engine::kRadToDeg);
    engine::Log::info(line);
}

void GameScene::pickPlayer() {
    const std::int32_t index = GameManager::Instance().CurrentPlayer;
    // The negative check must come before the cast, which would turn -1 into a huge index. With
    // three vehicles, indices 0 to 2 pass and 3 falls back to vehicle 0.
    if (index >= 0 && index < static_cast<std::int32_t>(playerList.size())) {
        player = playerList[static_cast<std::size_t>(index)];
        return;
    }
    engine::Log::error("GameScene: no vehicle " + std::to_string(index) + " in playerList; using vehicle 0");
    // With an empty list player stays null, and the handbrake and the report do nothing.
    if (!playerList.empty()) player = playerList[0];
}

}  // namespace game
