#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace engine {

// Base of the widgets the player operates (buttons, sliders). A
// non-interactable one still takes the pointer (it blocks what is below) but
// does nothing with it.
class Selectable : public Component {
public:
    bool interactable = true;

    // Own flag, active and enabled, and no non-interactable CanvasGroup above.
    bool isInteractable() const;

    static void fields(FieldSet<Selectable>& f);
};

}  // namespace engine
