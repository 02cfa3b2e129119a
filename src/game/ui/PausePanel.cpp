/*
 * Slows the game while the pause panel is up and restores it on hiding, switching the ad placement
 * along with the time scale.
 */
#include "game/ui/PausePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/ui/UIManagerK.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PausePanel);

void PausePanel::fields(engine::FieldSet<PausePanel>& f) {
    f.inherit<LevelExitPanel>().field("resumeBtn", &PausePanel::resumeBtn);
}

void PausePanel::Init() {
    bindExits();
    bindClick(*this, resumeBtn.get(), [this] { Resume(); });
}

void PausePanel::ShowPanel() {
    PanelFadeIn();
    engine::Time::setTimeScale(PausedTimeScale);
    AdShow::AdPause();
}

// Sets the scale to 1 whatever it was before the pause, so hiding this panel also ends a slowdown
// set elsewhere.
void PausePanel::HidePanel(Callback cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    engine::Time::setTimeScale(1);
    AdShow::AdInGame();
}

void PausePanel::Resume() { UIManagerK::Instance().HidePanel<PausePanel>(); }

}  // namespace game
