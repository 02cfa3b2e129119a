/*
 * Prepares the save record once per process and wraps the host calls and the click sound that the
 * menu scenes share.
 */
#include "game/menus/MenuCommon.h"

#include "game/audio/BKMusic.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/level/GameManager.h"
#include "game/progress/GrantLedger.h"
#include "game/progress/SaveData.h"
#include "game/progress/VX_SaveLoad.h"

namespace game {

void InitializeSave() {
    GameManager& game = GameManager::Instance();
    if (game.Initialized) return;
    // A fresh record is in place before loading, and the flag is set last. Later scenes return
    // above, so progress held in memory is not reset.
    SaveData::SetInstance(SaveData{});
    VX_SaveLoad::LoadProgress();
    game.Initialized = true;
}

void requestPurchaseVideo(engine::Function<void()> granted) {
    ClientIdeSystem::Control(ClientIde::Video, "buy", FlagAnswer{[granted = std::move(granted)](bool watched) {
                                 if (!watched) {
                                     ClientIdeSystem::Control(ClientIde::Toast, "Advertising Playback Failed");
                                     return;
                                 }
                                 // A named local lives until the callback returns, so it covers
                                 // all of granted; it must be created before that call.
                                 GrantLedger::Cause paidBy(GrantLedger::videoCause("buy"));
                                 granted();
                                 ClientIdeSystem::Control(ClientIde::Toast, "Rewards Have Been Distributed");
                             }});
}

void showNative(std::string_view placement) { ClientIdeSystem::Control(ClientIde::Native, placement); }

void playButtonSound() {
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/Button");
}

}  // namespace game
