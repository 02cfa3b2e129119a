/*
 * Polls the input source each frame and tests every touch against the button by a UI ray cast,
 * then turns the touch's phase into one of three events. The pointer events take another path,
 * through the forwarding base, and do not depend on this polling.
 */
#include "game/input/GameButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameButton);

void GameButton::awake() {
    image = getComponent<engine::Image>();
    if (!image) image = &gameObject().addComponent<engine::Image>();
}

void GameButton::update() {
    engine::InputSource& source = engine::EventSystem::current().inputSource();
    const int count = source.touchCount();
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = source.touch(i);
        if (isOverButton(touch.position, gameObject().name())) fire(touch);
    }
}

bool GameButton::isOverButton(engine::Vec2 position, const std::string& buttonName) {
    eventData.position = position;
    engine::raycastAll(eventData.position, raycastResults);
    // Only the front hit counts, so a child with another name lying over the button blocks it; an
    // empty hit list means not over.
    return !raycastResults.empty() && raycastResults.front().gameObject->name() == buttonName;
}

void GameButton::fire(const engine::Touch& touch) {
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            onTouchDown.emit();
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            onTouchDrag.emit();
            break;
        default:
            onTouchUp.emit();
    }
}

}  // namespace game
