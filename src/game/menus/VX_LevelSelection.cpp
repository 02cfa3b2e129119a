/*
 * Runs the level selection scene, from its numbered buttons to the loading of the level. start
 * prepares the save first, then gathers the buttons and sets which of them can be pressed. A press
 * stores the chosen level in GameManager and BrawnManager, and a delayed routine loads the next
 * scene and leaves the running load in async. A watched purchase video unlocks levels and
 * refreshes the buttons.
 */
#include "game/menus/VX_LevelSelection.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/level/GameManager.h"
#include "game/menus/MenuCommon.h"
#include "game/menus/SceneLoadDelay.h"
#include "game/progress/BrawnManager.h"
#include "game/progress/SaveData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VX_LevelSelection);

namespace {

std::optional<std::int32_t> levelNumber(const std::string& name) {
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name must be a number: "07" gives 7, while "3a", an empty name or a number too big
    // for 32 bits gives nothing.
    if (ec != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    return value;
}

}  // namespace

void VX_LevelSelection::fields(engine::FieldSet<VX_LevelSelection>& f) {
    f.field("PreviousScene", &VX_LevelSelection::PreviousScene)
        .field("NextScene", &VX_LevelSelection::NextScene)
        .field("Locked", &VX_LevelSelection::Locked)
        .field("PlayableLevels", &VX_LevelSelection::PlayableLevels)
        .field("UnlockPopUpPanel", &VX_LevelSelection::UnlockPopUpPanel)
        .field("LoadingScreen", &VX_LevelSelection::LoadingScreen)
        .field("LevelsPanel", &VX_LevelSelection::LevelsPanel)
        .field("ButtonClick", &VX_LevelSelection::ButtonClick);
}

void VX_LevelSelection::awake() { instance = this; }

void VX_LevelSelection::start() {
    // The loading delay counts game time, so a time scale left at 0 would keep a chosen level from
    // starting.
    engine::Time::setTimeScale(1);
    setShown(LoadingScreen, false);
    InitializeSave();
    collectButtons();
    LevelsInit();
    if (const SaveData* save = SaveData::Instance(); save && !save->UnlockLevels) setShown(UnlockPopUpPanel, true);
}

void VX_LevelSelection::collectButtons() {
    if (!LevelsPanel) {
        engine::Log::error("VX_LevelSelection: no LevelsPanel holds the level buttons");
        return;
    }
    std::vector<std::pair<std::int32_t, engine::Button*>> numbered;
    for (engine::Button* button : LevelsPanel->getComponentsInChildren<engine::Button>()) {
        const std::string& name = button->gameObject().name();
        // A button not named by a number is no level button: left out rather than guessed at.
        if (auto number = levelNumber(name)) numbered.emplace_back(*number, button);
        else engine::Log::warning("VX_LevelSelection: button \"" + name + "\" is not named by a level number");
    }
    // Sorted by value, so "10" follows "9"; buttons with the same number keep the order in which
    // they were found.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, button] : numbered) {
        // The level comes from the sorted position, not the name, matching the index LevelsInit
        // uses: buttons named 2, 5 and 9 play levels 1, 2 and 3.
        const auto level = static_cast<std::int32_t>(LevelButtons.size()) + 1;
        engine::Ref<VX_LevelSelection> self = this;
        button->onClick.subscribe(*this, [self, level] {
            playButtonSound();
            if (self) self->PlayLevel(level);
        });
        LevelButtons.emplace_back(button);
    }
}

void VX_LevelSelection::LevelsInit() {
    const SaveData* save = SaveData::Instance();
    const std::int32_t unlockedLevels = Locked ? (save ? save->Level : 1) : PlayableLevels;
    for (std::size_t k = 0; k < LevelButtons.size(); ++k) {
        if (!LevelButtons[k]) continue;
        const auto index = static_cast<std::int32_t>(k);
        // With Level 3 saved and 6 playable, indexes 0 to 2 open; a saved 9 opens just the 6
        // playable. Without a save record only the first level opens.
        const bool open = index < unlockedLevels && index < PlayableLevels;
        LevelButtons[k]->interactable = open;
        // A closed level shows its padlock, if the button has one.
        if (engine::GameObject* lock = LevelButtons[k]->gameObject().findDescendant("Lock")) lock->setActive(!open);
    }
}

void VX_LevelSelection::PlayLevel(std::int32_t level) {
    setShown(UnlockPopUpPanel, false);
    GameManager::Instance().CurrentLevel = level;
    // The level scene builds the level to play from here.
    BrawnManager::Instance().tempLevelId = level;
    setShown(LoadingScreen, true);
    // The load starts seconds later, so the routine holds a reference it can check in case this
    // component is gone by then.
    engine::Ref<VX_LevelSelection> self = this;
    startRoutine(loadAfterDelay(NextScene, [self](std::shared_ptr<engine::AsyncOperation> load) {
        if (self) self->async = std::move(load);
    }));
}

void VX_LevelSelection::BackBtn() {
    engine::SceneManager::loadScene(SceneName(PreviousScene));
    showNative("108");
}

void VX_LevelSelection::UnlockLevels() {
    engine::Ref<VX_LevelSelection> self = this;
    requestPurchaseVideo([self] {
        // The unlock is granted before the check, so it counts even if this scene was left during
        // the video.
        GameManager::Instance().UnlockLevels();
        if (!self) return;
        self->LevelsInit();
        setShown(self->UnlockPopUpPanel, false);
    });
}

}  // namespace game
