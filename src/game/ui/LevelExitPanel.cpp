/*
 * Leaves a running level, to play a level or to go home. Both ways restore the time scale, load a
 * scene and share leaving_, so only the first departure counts. Playing costs one stamina point,
 * going home none.
 */
#include "game/ui/LevelExitPanel.h"

#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/PanelLinks.h"
#include "game/ui/SceneNames.h"
#include "game/progress/GrantLedger.h"

namespace game {

void LevelExitPanel::fields(engine::FieldSet<LevelExitPanel>& f) {
    f.inherit<BasePanel>().field("restartBtn", &LevelExitPanel::restartBtn).field("homeBtn", &LevelExitPanel::homeBtn);
}

void LevelExitPanel::bindExits() {
    bindClick(*this, restartBtn.get(), [this] { Restart(); });
    bindClick(*this, homeBtn.get(), [this] { GoHome(); });
}

void LevelExitPanel::Restart() { playLevel(BrawnManager::Instance().tempLevelId); }

void LevelExitPanel::playLevel(std::int32_t level) {
    GrantLedger::Cause cause("LevelExitPanel.playLevel");
    // Without this a second click before the scene changes would take another point.
    if (leaving_) return;
    engine::Time::setTimeScale(1);
    BrawnManager& store = BrawnManager::Instance();
    // With 1 point the level starts and 0 remain. With 0 the offer opens and leaving_ stays false,
    // so the buttons still work afterwards.
    if (store.Brawns() < 1) {
        openPanel("BrawnPanel");
        return;
    }
    store.Brawns(store.Brawns() - 1);
    store.tempLevelId = level;
    leaving_ = true;
    engine::SceneManager::loadScene(SceneNames::Load);
    AdShow::AdInGame();
}

void LevelExitPanel::GoHome() {
    if (leaving_) return;
    leaving_ = true;
    engine::Time::setTimeScale(1);
    engine::SceneManager::loadScene(SceneNames::LoadHome);
    AdShow::AdHome();
}

}  // namespace game
