/*
 * Turns a button press into a call on the scene's menu component, chosen by the operation name in
 * the scene data. start subscribes run to the button, and run looks the name up in a fixed table
 * whose entries reach the menu through its static instance. The table is shared by the menu
 * scenes, so an entry whose menu is not live does nothing.
 */
#include "game/menus/MenuButton.h"

#include <array>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuCommon.h"
#include "game/menus/VX_LevelSelection.h"
#include "game/menus/VX_MainMenu.h"
#include "game/menus/VX_PlayerSelection.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MenuButton);

namespace {

// Runs op on the live menu component of type T, if the scene has one.
template <class T>
engine::Function<void(std::int32_t)> on(void (T::*op)()) {
    // The instance is read at each press, not when the table is built, since the table outlives
    // the scenes and their menus.
    return [op](std::int32_t) {
        if (T* menu = T::instance.get()) (menu->*op)();
    };
}

// For operations that take the button's argument; the other overload drops it.
template <class T>
engine::Function<void(std::int32_t)> on(void (T::*op)(std::int32_t)) {
    return [op](std::int32_t argument) {
        if (T* menu = T::instance.get()) (menu->*op)(argument);
    };
}

const std::array<std::pair<std::string_view, engine::Function<void(std::int32_t)>>, 23>& operations() {
    // The size must equal the number of rows: too small does not compile, too large adds an entry
    // with an empty name that a button without an operation would match. PlayLevel here is
    // VX_PlayerSelection's; the level buttons subscribe by themselves in VX_LevelSelection.
    static const std::array<std::pair<std::string_view, engine::Function<void(std::int32_t)>>, 23> table{{
        {"PlayBtn", on(&VX_MainMenu::PlayBtn)},
        {"soundOn", on(&VX_MainMenu::soundOn)},
        {"soundOff", on(&VX_MainMenu::soundOff)},
        {"selectControl", on(&VX_MainMenu::selectControl)},
        {"ShowStore", on(&VX_MainMenu::ShowStore)},
        {"ShowSetting", on(&VX_MainMenu::ShowSetting)},
        {"ShowReward", on(&VX_MainMenu::ShowReward)},
        {"CloseStore", on(&VX_MainMenu::CloseStore)},
        {"CloseSetting", on(&VX_MainMenu::CloseSetting)},
        {"CloseReward", on(&VX_MainMenu::CloseReward)},
        {"MoreGamesBtn", on(&VX_MainMenu::MoreGamesBtn)},
        {"Exit", on(&VX_MainMenu::Exit)},
        {"ShowRateUs", on(&VX_MainMenu::ShowRateUs)},
        {"ResetSaveData", on(&VX_MainMenu::ResetSaveData)},
        {"CoinsPurchase", on(&VX_MainMenu::CoinsPurchase)},
        {"UnlockEverything", on(&VX_MainMenu::UnlockEverything)},
        {"Previous", on(&VX_PlayerSelection::Previous)},
        {"Next", on(&VX_PlayerSelection::Next)},
        {"BuyCar", on(&VX_PlayerSelection::BuyCar)},
        {"PlayLevel", on(&VX_PlayerSelection::PlayLevel)},
        {"UnlockPlayers", on(&VX_PlayerSelection::UnlockPlayers)},
        {"UnlockLevels", on(&VX_LevelSelection::UnlockLevels)},
        // Both selection scenes have a back button; one of them is live.
        {"BackBtn", [](std::int32_t) {
             on(&VX_PlayerSelection::BackBtn)(0);
             on(&VX_LevelSelection::BackBtn)(0);
         }},
    }};
    return table;
}

}  // namespace

void MenuButton::fields(engine::FieldSet<MenuButton>& f) {
    f.field("operation", &MenuButton::operation).field("argument", &MenuButton::argument).field("target", &MenuButton::target);
}

void MenuButton::start() {
    if (auto* button = getComponent<engine::Button>()) button->onClick.subscribe(*this, [this] { run(); });
}

void MenuButton::run() const {
    playButtonSound();
    // Handled before the table because it works on this button's target, which the table entries
    // never receive.
    if (operation == "Hide") {
        if (target) target->setActive(false);
        return;
    }
    for (const auto& [name, op] : operations()) {
        if (name != operation) continue;
        op(argument);
        return;
    }
    engine::Log::error("MenuButton: no menu operation \"" + operation + "\"");
}

}  // namespace game
