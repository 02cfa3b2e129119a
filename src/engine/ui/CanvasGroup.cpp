/*
 * Combines the groups that affect a widget by walking from it up to its root on each query, so a
 * changed field or parent counts at once.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::fields(FieldSet<CanvasGroup>& f) {
    f.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

ENGINE_REGISTER_COMPONENT(CanvasGroup);

// Enabled groups at 0.5 and 0.8 give 0.4. An alpha of 3 counts as 1, so it cannot undo another
// group's fading.
float groupAlpha(const GameObject& object) {
    float a = 1;
    for (const GameObject* o = &object; o; o = o->parent())
        for (CanvasGroup* g : o->getComponents<CanvasGroup>())
            if (g->enabled()) a *= std::clamp(g->alpha, 0.0f, 1.0f);
    return a;
}

bool groupsAllowInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (CanvasGroup* g : o->getComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

}  // namespace engine
