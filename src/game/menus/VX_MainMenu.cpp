/*
 * Runs the main menu scene: its coin display, panels, sound and control choices, and purchase
 * offers. start prepares the save, then fills in the coins and decides which objects show; after
 * that the methods are driven by button presses, which arrive through the static instance. Choices
 * go either to the save record, which is written out at once for sound, or to GameManager, which
 * keeps the control type.
 */
#include "game/menus/VX_MainMenu.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/platform/UrlOpener.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/level/GameManager.h"
#include "game/menus/MenuCommon.h"
#include "game/progress/SaveData.h"
#include "game/progress/VX_SaveLoad.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VX_MainMenu);

void VX_MainMenu::fields(engine::FieldSet<VX_MainMenu>& f) {
    f.field("NextScene", &VX_MainMenu::NextScene)
        .field("UnlockPopUpPanel", &VX_MainMenu::UnlockPopUpPanel)
        .field("storePanel", &VX_MainMenu::storePanel)
        .field("settingPanel", &VX_MainMenu::settingPanel)
        .field("rewardPanel", &VX_MainMenu::rewardPanel)
        .field("ExitDialogue", &VX_MainMenu::ExitDialogue)
        .field("coinsText", &VX_MainMenu::coinsText)
        .field("isLiveMainMenu", &VX_MainMenu::isLiveMainMenu)
        .field("LiveMainMenuObjects", &VX_MainMenu::LiveMainMenuObjects)
        .field("rateUsUrl", &VX_MainMenu::rateUsUrl);
}

void VX_MainMenu::awake() { instance = this; }

void VX_MainMenu::start() {
    engine::Time::setTimeScale(1);
    // The save must be ready before checkCoins and the unlock offer below read it.
    InitializeSave();
    checkCoins();
    // Everything is hidden first so that at most one decoration shows. With three entries the pick
    // is 0, 1 or 2; an empty list skips the draw, as there would be nothing to index.
    for (auto& decoration : LiveMainMenuObjects) setShown(decoration, false);
    if (isLiveMainMenu && !LiveMainMenuObjects.empty()) {
        const int pick = engine::Engine::current().random().range(0, static_cast<int>(LiveMainMenuObjects.size()));
        setShown(LiveMainMenuObjects[static_cast<std::size_t>(pick)], true);
    }
    setShown(ExitDialogue, false);
    if (const SaveData* save = SaveData::Instance(); save && !save->UnlockEverything) setShown(UnlockPopUpPanel, true);
}

void VX_MainMenu::PlayBtn() {
    const std::string_view scene = SceneName(NextScene);
    engine::Log::info(std::string(scene));
    engine::SceneManager::loadScene(scene);
    showNative("105");
}

void VX_MainMenu::checkCoins() {
    const SaveData* save = SaveData::InstanceFor("VX_MainMenu.checkCoins");
    if (save && coinsText) coinsText->setText(std::to_string(save->Coins));
}

void VX_MainMenu::soundOn() {
    // The setting is saved only if a record exists, but the sound itself switches either way.
    if (SaveData* save = SaveData::InstanceFor("VX_MainMenu.soundOn")) {
        save->IsSoundOn = true;
        VX_SaveLoad::SaveProgress();
    }
    engine::AudioListener::setPause(false);
}

void VX_MainMenu::soundOff() {
    if (SaveData* save = SaveData::InstanceFor("VX_MainMenu.soundOff")) {
        save->IsSoundOn = false;
        VX_SaveLoad::SaveProgress();
    }
    engine::AudioListener::setPause(true);
}

// 1 selects steering and 2 the arrows; any other number leaves the choice as it was. Both flags
// are written together so that a selection never leaves the two on at once.
void VX_MainMenu::selectControl(std::int32_t control) {
    GameManager& game = GameManager::Instance();
    if (control == 1) {
        game.steeringControl = true;
        game.arrowControl = false;
    } else if (control == 2) {
        game.arrowControl = true;
        game.steeringControl = false;
    }
}

void VX_MainMenu::showScreen(const engine::Ref<engine::GameObject>& screen) {
    setShown(screen, true);
    showNative("101");
}

void VX_MainMenu::closeScreen(const engine::Ref<engine::GameObject>& screen) {
    setShown(screen, false);
    showNative("108");
}

void VX_MainMenu::ShowStore() {
    // start may have left the unlock offer open; the store and the settings close it, while
    // ShowReward leaves it as it is.
    setShown(UnlockPopUpPanel, false);
    showScreen(storePanel);
}

void VX_MainMenu::ShowSetting() {
    setShown(UnlockPopUpPanel, false);
    showScreen(settingPanel);
}

void VX_MainMenu::ShowReward() { showScreen(rewardPanel); }
void VX_MainMenu::CloseStore() { closeScreen(storePanel); }
void VX_MainMenu::CloseSetting() { closeScreen(settingPanel); }
void VX_MainMenu::CloseReward() { closeScreen(rewardPanel); }

void VX_MainMenu::MoreGamesBtn() { ClientIdeSystem::Control(ClientIde::MoreExciting); }
void VX_MainMenu::Exit() { ClientIdeSystem::Control(ClientIde::Quit); }

void VX_MainMenu::ShowRateUs() {
    if (rateUsUrl.empty()) {
        engine::Log::warning("VX_MainMenu: no rateUsUrl is set, the rating page stays closed");
        return;
    }
    engine::UrlOpener::open(rateUsUrl);
}

void VX_MainMenu::ResetSaveData() {
    // The file goes first, so that LoadProgress cannot bring the old progress back into the fresh
    // record.
    VX_SaveLoad::DeleteProgress();
    SaveData::SetInstance(SaveData{});
    VX_SaveLoad::LoadProgress();
    checkCoins();
}

void VX_MainMenu::CoinsPurchase(std::int32_t coins) {
    requestPurchaseVideo([coins] { GameManager::Instance().CoinsPurchase(coins); });
    checkCoins();
}

void VX_MainMenu::UnlockEverything() {
    // The callback holds the panel rather than this menu, and the unlock goes through GameManager,
    // so the grant does not depend on this component still existing when the video ends.
    engine::Ref<engine::GameObject> offer = UnlockPopUpPanel;
    requestPurchaseVideo([offer] {
        GameManager::Instance().UnlockEverything();
        setShown(offer, false);
    });
}

}  // namespace game
