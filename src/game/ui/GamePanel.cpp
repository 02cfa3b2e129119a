/*
 * Binds the pause and settings buttons of the in-level bar and switches the bar on and off without
 * a visible fade.
 */
#include "game/ui/GamePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/audio/ButtonClicks.h"
#include "game/ui/PanelLinks.h"
#include "game/ui/PausePanel.h"
#include "game/ui/UIManagerK.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GamePanel);

void GamePanel::fields(engine::FieldSet<GamePanel>& f) {
    f.inherit<BasePanel>().field("pauseBtn", &GamePanel::pauseBtn).field("settingBtn", &GamePanel::settingBtn);
}

void GamePanel::Init() {
    bindClick(*this, pauseBtn.get(), [] { UIManagerK::Instance().ShowPanel<PausePanel>(); });
    bindClick(*this, settingBtn.get(), [] { openPanel("SettingPanel"); });
}

void GamePanel::ShowPanel() { gameObject().setActive(true); }

void GamePanel::HidePanel(Callback cellBack) {
    // Hidden before the base call so that the bar vanishes at once; cellBack still goes to the
    // base, which keeps it for the end of its fade-out.
    gameObject().setActive(false);
    BasePanel::HidePanel(std::move(cellBack));
}

}  // namespace game
