#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// Base of the widgets that draw something and can take the pointer.
class Graphic : public Component {
public:
    Color color;
    // Whether the pointer can hit this widget (a hit blocks everything below).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // Own alpha × every enabled CanvasGroup above: what the renderer draws.
    float effectiveAlpha() const;
    // The colour to draw: channels clamped to 0..1, alpha effective.
    Color drawColor() const;
    // The same under groups whose alphas multiply to groupAlpha (a renderer
    // walking down the tree knows it already).
    Color drawColorUnder(float groupAlpha) const;

    static void fields(FieldSet<Graphic>& f);
};

}  // namespace engine
