/*
 * Shows one vehicle at a time and lets the player browse, buy, unlock and start with it. On entry
 * the save record is made ready, its ownership list is built once, and the screen is reset; after
 * that the button handlers change the current index, the coins or the ownership and call
 * GetPlayerInfo to redraw from that state. Coins and ownership live in the shared SaveData record,
 * and the chosen index is handed to GameManager when play starts. Loading the next scene runs as a
 * routine whose operation lands in async, which update passes to the fill bar display.
 */
#include "game/menus/VX_PlayerSelection.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/level/GameManager.h"
#include "game/menus/MenuCommon.h"
#include "game/menus/SceneLoadDelay.h"
#include "game/progress/GrantLedger.h"
#include "game/progress/SaveData.h"
#include "game/progress/VX_SaveLoad.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VX_PlayerSelection);

namespace {

const char* trueFalse(bool value) { return value ? "True" : "False"; }

// Maps a rating of 0 to 100 onto a fill of 0 to 1, so 75 fills three quarters. The image type is
// set here too, so the bar does not depend on the type given in the scene.
void setFill(const engine::Ref<engine::Image>& bar, std::int32_t rating) {
    if (!bar) return;
    bar->type = engine::ImageType::Filled;
    bar->setFillAmount(static_cast<float>(rating) / 100.0f);
}

}  // namespace

void PlayerAttributes::fields(engine::FieldSet<PlayerAttributes>& f) {
    f.field("Name", &PlayerAttributes::Name)
        .field("Info", &PlayerAttributes::Info)
        .field("PlayerObject", &PlayerAttributes::PlayerObject)
        .field("Speed", &PlayerAttributes::Speed)
        .field("Handling", &PlayerAttributes::Handling)
        .field("Acceleration", &PlayerAttributes::Acceleration)
        .field("Locked", &PlayerAttributes::Locked)
        .field("CoinsRequired", &PlayerAttributes::CoinsRequired);
}

void Selection_Elements::fields(engine::FieldSet<Selection_Elements>& f) {
    f.field("LoadingScreen", &Selection_Elements::LoadingScreen)
        .field("FillBar", &Selection_Elements::FillBar)
        .field("Speed_Bar", &Selection_Elements::Speed_Bar)
        .field("Handling_Bar", &Selection_Elements::Handling_Bar)
        .field("Acceleration_Bar", &Selection_Elements::Acceleration_Bar)
        .field("InfoText", &Selection_Elements::InfoText)
        .field("Price", &Selection_Elements::Price)
        .field("buyButton", &Selection_Elements::buyButton)
        .field("PlayBtn", &Selection_Elements::PlayBtn)
        .field("NextBtn", &Selection_Elements::NextBtn)
        .field("PrevBtn", &Selection_Elements::PrevBtn);
}

// The members async and current are not registered: they are run-time state, not scene data.
void VX_PlayerSelection::fields(engine::FieldSet<VX_PlayerSelection>& f) {
    f.field("PreviousScene", &VX_PlayerSelection::PreviousScene)
        .field("NextScene", &VX_PlayerSelection::NextScene)
        .field("UnlockPopUpPanel", &VX_PlayerSelection::UnlockPopUpPanel)
        .field("Selection_UI", &VX_PlayerSelection::Selection_UI)
        .field("coinsText", &VX_PlayerSelection::coinsText)
        .field("Players", &VX_PlayerSelection::Players);
}

void VX_PlayerSelection::awake() {
    instance = this;
    // The vehicle list needs the save record even when this scene runs first.
    InitializeSave();
    // Must follow InitializeSave: without a save record this logs an error and builds nothing.
    createCarList();
}

// Builds the saved ownership list from the scene's Locked flags, once per save: FirstTime guards
// it, because InitializeCars discards the existing entries.
void VX_PlayerSelection::createCarList() {
    SaveData* save = SaveData::InstanceFor("VX_PlayerSelection");
    if (!save || !save->FirstTime) return;
    // Stays in force until the function returns, so a change recorded by the calls below carries
    // this name.
    GrantLedger::Cause cause("VX_PlayerSelection.createCarList");
    std::vector<bool> unlock;
    // Keeps the order of Players, as entry i of the save belongs to Players[i]. Locked flags of
    // false, true, true give true, false, false, or three times true when UnlockCars is set.
    for (const PlayerAttributes& player : Players) {
        // Everything bought with the unlock video before this list existed stays bought.
        unlock.push_back(!player.Locked || save->UnlockCars);
        engine::Log::info(std::string("Car Lock Value :") + trueFalse(player.Locked));
    }
    save->InitializeCars(static_cast<std::int32_t>(Players.size()), unlock);
    // Cleared before saving so that the list and the flag are stored together. If it stayed set,
    // the next visit would rebuild the list and forget bought vehicles.
    save->FirstTime = false;
    VX_SaveLoad::SaveProgress();
}

void VX_PlayerSelection::start() {
    engine::Time::setTimeScale(1);
    if (Selection_UI.FillBar) Selection_UI.FillBar->setValue(0);
    setShown(Selection_UI.LoadingScreen, false);
    checkCoins();
    GetPlayerInfo();
    // Only shows the offer. With UnlockCars set, or with no record, the panel keeps the state it
    // already has.
    if (const SaveData* save = SaveData::Instance(); save && !save->UnlockCars) setShown(UnlockPopUpPanel, true);
}

// The pointer is empty until the routine started by PlayLevel delivers its operation, so earlier
// frames pass an empty one.
void VX_PlayerSelection::update() { showLoadProgress(async, Selection_UI.FillBar); }

// False as well for a missing record or an index out of range, so callers need no check of their
// own. With three saved entries, index 3 is locked and is never read from the list.
bool VX_PlayerSelection::unlocked(std::int32_t car) const {
    const SaveData* save = SaveData::Instance();
    // A save made with fewer vehicles than the scene has: the new ones are locked.
    return save && car >= 0 && car < static_cast<std::int32_t>(save->Cars.size()) &&
           save->Cars[static_cast<std::size_t>(car)].unlocked;
}

void VX_PlayerSelection::checkCoins() {
    const SaveData* save = SaveData::InstanceFor("VX_PlayerSelection.checkCoins");
    if (save && coinsText) coinsText->setText(std::to_string(save->Coins));
}

// Redraws the vehicle view from current and the save record, so call it after changing either. The
// coin text is not part of it; checkCoins updates that.
void VX_PlayerSelection::GetPlayerInfo() {
    const auto count = static_cast<std::int32_t>(Players.size());
    if (count == 0) {
        engine::Log::error("VX_PlayerSelection: the scene lists no vehicles");
        return;
    }
    // Previous and Next step without a bounds check and rely on this. With three vehicles, 3
    // becomes 2 and -1 becomes 0. The empty list has to return earlier, since the upper bound
    // would be -1.
    current = std::clamp(current, 0, count - 1);
    for (std::int32_t i = 0; i < count; ++i) setShown(Players[static_cast<std::size_t>(i)].PlayerObject, i == current);
    const PlayerAttributes& player = Players[static_cast<std::size_t>(current)];
    if (Selection_UI.InfoText) Selection_UI.InfoText->setText(player.Name);
    setFill(Selection_UI.Speed_Bar, player.Speed);
    setFill(Selection_UI.Handling_Bar, player.Handling);
    setFill(Selection_UI.Acceleration_Bar, player.Acceleration);
    const bool owned = unlocked(current);
    engine::Log::info("Car Current : " + std::to_string(current));
    engine::Log::info(std::string("Car Data : ") + trueFalse(owned));
    if (Selection_UI.PlayBtn) {
        Selection_UI.PlayBtn->gameObject().setActive(owned);
        Selection_UI.PlayBtn->interactable = owned;
    }
    if (Selection_UI.Price) {
        Selection_UI.Price->gameObject().setActive(!owned);
        Selection_UI.Price->setText(std::to_string(player.CoinsRequired));
    }
    setShown(Selection_UI.buyButton, !owned);
    // The button stays visible but cannot be pressed while the coins fall short. A balance equal
    // to the price is enough, the same test BuyCar makes.
    if (!owned && Selection_UI.buyButton) {
        const SaveData* save = SaveData::Instance();
        if (auto* buy = Selection_UI.buyButton->getComponent<engine::Button>())
            buy->interactable = save && save->Coins >= player.CoinsRequired;
    }
    // Each arrow disappears at its end of the list; with a single vehicle both are hidden.
    setShown(Selection_UI.PrevBtn, current > 0);
    setShown(Selection_UI.NextBtn, current < count - 1);
}

void VX_PlayerSelection::Previous() {
    --current;
    GetPlayerInfo();
    showNative("108");
}

void VX_PlayerSelection::Next() {
    ++current;
    GetPlayerInfo();
    showNative("108");
}

void VX_PlayerSelection::BuyCar() {
    SaveData* save = SaveData::InstanceFor("VX_PlayerSelection.BuyCar");
    if (!save || current < 0 || current >= static_cast<std::int32_t>(Players.size())) return;
    const std::int32_t price = Players[static_cast<std::size_t>(current)].CoinsRequired;
    // Only a locked vehicle the balance covers: a repeated press must not charge twice or go below zero.
    if (unlocked(current) || save->Coins < price) return;
    save->Coins -= price;
    checkCoins();
    // An older save can hold fewer entries than the scene has vehicles. With two entries and
    // current 4 the list grows to five, and the entries skipped over, 2 and 3, are added locked.
    if (save->Cars.size() <= static_cast<std::size_t>(current)) save->Cars.resize(current + 1, PlayerCar{false});
    save->Cars[static_cast<std::size_t>(current)].unlocked = true;
    // Saved only after both the charge and the unlock are in the record, so one never goes out
    // without the other.
    VX_SaveLoad::SaveProgress();
    GetPlayerInfo();
}

void VX_PlayerSelection::PlayLevel() {
    // Set before the load begins, so the choice is in place when the next scene starts.
    GameManager::Instance().CurrentPlayer = current;
    setShown(Selection_UI.LoadingScreen, true);
    engine::Ref<VX_PlayerSelection> self = this;
    // The callback runs after a delay, when this component may be gone, so it tests a Ref instead
    // of using a bare this.
    startRoutine(loadAfterDelay(NextScene, [self](std::shared_ptr<engine::AsyncOperation> load) {
        if (self) self->async = std::move(load);
    }));
}

void VX_PlayerSelection::BackBtn() {
    engine::SceneManager::loadScene(SceneName(PreviousScene));
    showNative("108");
}

void VX_PlayerSelection::UnlockPlayers() {
    engine::Ref<VX_PlayerSelection> self = this;
    requestPurchaseVideo([self] {
        // The unlock comes before the check on self: the reward is granted even if this screen has
        // closed meanwhile, and only the redraw needs the screen.
        GameManager::Instance().UnlockCars();
        if (!self) return;
        self->GetPlayerInfo();
        setShown(self->UnlockPopUpPanel, false);
    });
}

}  // namespace game
