/*
 * Connects buttons to actions along one path: bindOperation looks the button up with
 * operationButton and hands it to bindClick, which subscribes a handler tied to the owner
 * component. A button that is missing is logged and skipped, so the caller's other bindings still
 * go through.
 */
#include "game/audio/ButtonClicks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/BKMusic.h"

namespace game {

void playClick() {
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/Button");
}

void bindClick(engine::Component& owner, engine::Button* button, engine::Function<void()> action) {
    if (!button) {
        engine::Log::error(owner.gameObject().path() + " (" + owner.typeName() + "): a button to bind is missing");
        return;
    }
    button->onClick.subscribe(owner, [action = std::move(action)] {
        if (action) action();
        playClick();
    });
}

engine::Button* operationButton(const engine::GameObject& root, std::string_view operation) {
    engine::GameObject* object = root.findDescendant(operation);
    engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
    if (!button)
        engine::Log::error(root.path() + ": there is no button \"" + std::string(operation) + "\" for its operation");
    return button;
}

void bindOperation(engine::Component& owner, std::string_view operation, engine::Function<void()> action) {
    // operationButton has already logged a failed lookup, so stopping here keeps bindClick from
    // logging the same button a second time.
    if (engine::Button* button = operationButton(owner.gameObject(), operation))
        bindClick(owner, button, std::move(action));
}

}  // namespace game
