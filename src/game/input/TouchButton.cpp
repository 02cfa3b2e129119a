#include "game/input/TouchButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TouchButton);

void TouchButton::fields(engine::FieldSet<TouchButton>& f) {
    f.field("buttonTransform", &TouchButton::buttonTransform)
        .field("normalColor", &TouchButton::normalColor)
        .field("pressedColor", &TouchButton::pressedColor)
        .field("disabledColor", &TouchButton::disabledColor)
        .field("buttonImage", &TouchButton::buttonImage)
        .field("isEnabled", &TouchButton::isEnabled);
}

// Filled before any start step, so the manager's start finds every rectangle
// whatever order the starts run in.
void TouchButton::awake() {
    if (!buttonTransform) buttonTransform = engine::rectTransformOf(gameObject());
}

const std::string& TouchButton::buttonName() const {
    const engine::RectTransform* area = buttonTransform.get();
    return area ? area->gameObject().name() : gameObject().name();
}

}  // namespace game
