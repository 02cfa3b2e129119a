/*
 * Shows or hides the children of its object to match the screen's orientation, once on awake and
 * again on each resize. The first instance survives scene loads, and a later duplicate destroys
 * itself before it subscribes.
 */
#include "game/screen/TurnPhonePrompt.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/Screen.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TurnPhonePrompt);

engine::Ref<TurnPhonePrompt> TurnPhonePrompt::instance_;

void TurnPhonePrompt::awake() {
    // The first scene loaded again brings a second one: the first stays.
    if (instance_ && instance_.get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::dontDestroyOnLoad(gameObject());
    engine::Screen::resized().subscribe(*this, [this](int width, int height) { follow(width, height); });
    follow(engine::Screen::width(), engine::Screen::height());
}

void TurnPhonePrompt::follow(int width, int height) {
    // A square screen counts as landscape: 800 by 800 hides the children, 800 by 801 shows them.
    const bool portrait = height > width;
    for (const auto& child : gameObject().children()) child->setActive(portrait);
}

}  // namespace game
