/*
 * Binds a click to an action followed by a sound, which is left out when sound is false or there
 * is no BKMusic.
 */
#include "game/ui/PanelButtons.h"

#include "engine/ui/Button.h"
#include "game/audio/BKMusic.h"

namespace game {

void PlayButtonSound() {
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/Button");
}

void bindClick(const engine::Ref<engine::Button>& button, const engine::Component& owner, std::function<void()> action,
               bool sound) {
    if (!button) return;
    button->onClick.subscribe(owner, [action = std::move(action), sound] {
        action();
        if (sound) PlayButtonSound();
    });
}

}  // namespace game
