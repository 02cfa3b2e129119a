/*
 * Works out the colour a widget is drawn with from its own clamped colour and the alpha of the
 * groups above it.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return rectTransformOf(gameObject()); }

float Graphic::effectiveAlpha() const { return std::clamp(color.a, 0.0f, 1.0f) * groupAlpha(gameObject()); }

Color Graphic::drawColor() const { return drawColorUnder(groupAlpha(gameObject())); }

// Own alpha is clamped before the product: 1.5 under groups of 0.5 draws at 0.5, not 0.75.
Color Graphic::drawColorUnder(float groupAlpha) const {
    auto c01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {c01(color.r), c01(color.g), c01(color.b), c01(color.a) * groupAlpha};
}

void Graphic::fields(FieldSet<Graphic>& f) {
    f.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
