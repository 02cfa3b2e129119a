/*
 * Connects a click on the object's button to one of the level controller's parameterless methods,
 * picked by a name from scene data. Starting the component subscribes to the click; each click
 * then looks the name up in a fixed table and calls the matching method on the current controller
 * instance.
 */
#include "game/level/LevelScreenButton.h"

#include <array>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/level/VX_GameController.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelScreenButton);

namespace {

using Operation = void (VX_GameController::*)();
// Names match exactly, case included. Keep the size equal to the entries: a spare slot would hold
// an empty name and a null method pointer, which an unset operation would match.
constexpr std::array<std::pair<std::string_view, Operation>, 9> kOperations{{
    {"PauseGame", &VX_GameController::PauseGame},
    {"ResumeGame", &VX_GameController::ResumeGame},
    {"RetryLevel", &VX_GameController::RetryLevel},
    {"NextLevel", &VX_GameController::NextLevel},
    {"MainMenu", &VX_GameController::MainMenu},
    {"levelFail", &VX_GameController::levelFail},
    {"ShowRewardedAdNow", &VX_GameController::ShowRewardedAdNow},
    {"changeControls", &VX_GameController::changeControls},
    {"FadeNow", &VX_GameController::FadeNow},
}};

}  // namespace

void LevelScreenButton::fields(engine::FieldSet<LevelScreenButton>& f) {
    f.field("operation", &LevelScreenButton::operation);
}

void LevelScreenButton::start() {
    if (auto* button = getComponent<engine::Button>()) button->onClick.subscribe(*this, [this] { run(); });
}

void LevelScreenButton::run() const {
    VX_GameController* controller = VX_GameController::instance.get();
    for (const auto& [name, op] : kOperations) {
        if (name != operation) continue;
        // A known name without a controller does nothing and logs nothing; only an unknown name
        // reaches the error below.
        if (controller) (controller->*op)();
        return;
    }
    engine::Log::error("LevelScreenButton: no level operation \"" + operation + "\"");
}

}  // namespace game
