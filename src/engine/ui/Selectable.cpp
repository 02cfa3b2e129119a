/*
 * Computes interactability on each call and stores nothing; the groups are consulted only when the
 * flag and enabled state already allow it.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && groupsAllowInteraction(gameObject());
}

void Selectable::fields(FieldSet<Selectable>& f) { f.field("interactable", &Selectable::interactable); }

}  // namespace engine
