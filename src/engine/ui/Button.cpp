/*
 * Passes a pointer click on to the listeners, testing interactability at the moment of the click.
 */
#include "engine/ui/Button.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

void Button::onPointerClick(const PointerEventData&) {
    if (isInteractable()) onClick.emit();
}

ENGINE_REGISTER_COMPONENT(Button);

}  // namespace engine
