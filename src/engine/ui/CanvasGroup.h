#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace engine {

// Opacity and input switches for a whole subtree: the alphas of all enabled
// groups above a widget multiply its own; a non-interactable group turns off
// the buttons below it (they still block the pointer); a group that does not
// block raycasts lets the pointer through everything below it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void fields(FieldSet<CanvasGroup>& f);
};

// Product of the enabled groups on the object and its ancestors, each
// clamped to 0..1.
float groupAlpha(const GameObject& object);
bool groupsAllowInteraction(const GameObject& object);

}  // namespace engine
