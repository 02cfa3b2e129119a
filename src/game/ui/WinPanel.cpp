#include "game/ui/WinPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/audio/BKMusic.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/progress/BrawnManager.h"
#include "game/progress/GrantLedger.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WinPanel);

void WinPanel::fields(engine::FieldSet<WinPanel>& f) {
    f.inherit<LevelExitPanel>().field("nextBtn", &WinPanel::nextBtn);
}

std::int32_t WinPanel::levelAfter(std::int32_t level) {
    // A level out of range (a stored value from elsewhere) starts over too.
    return level >= 1 && level < LevelCount ? level + 1 : 1;
}

void WinPanel::Init() {
    bindClick(*this, nextBtn.get(), [this] { Next(); });
    bindExits();
}

void WinPanel::ShowPanel() {
    PanelFadeIn();
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/Win");
    // Only winning the furthest level unlocks one; a replay unlocks nothing.
    BrawnManager& store = BrawnManager::Instance();
    GrantLedger::Cause cause("WinPanel.ShowPanel");
    if (store.tempLevelId >= store.Levels()) store.NextLevel();
    AdShow::AdWin();
}

void WinPanel::HidePanel(Callback cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdInGame();
}

void WinPanel::Next() { playLevel(levelAfter(BrawnManager::Instance().tempLevelId)); }

}  // namespace game
