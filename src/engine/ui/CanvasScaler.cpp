/*
 * Works out the canvas scale for a screen size and has the canvas on the same object refresh after
 * each setting. That refresh calls back into scaleFor(), so a setter must store its value before
 * it calls refreshCanvas().
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::setUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    refreshCanvas();
}

void CanvasScaler::setReferenceResolution(Vec2 resolution) {
    reference_ = resolution;
    refreshCanvas();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
    refreshCanvas();
}

void CanvasScaler::setScaleFactor(float factor) {
    constantScale_ = factor;
    refreshCanvas();
}

float CanvasScaler::scaleFor(Vec2 screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    if (reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float logWidth = std::log(screen.x / reference_.x);
    const float logHeight = std::log(screen.y / reference_.y);
    // A screen twice the reference width at equal height, with match 0.5, gives exp(ln 2 / 2),
    // about 1.41. Averaging the plain ratios would give 1.5; in log space doubling one side and
    // halving the other cancel out.
    return std::exp(lerp(logWidth, logHeight, match_));
}

void CanvasScaler::refreshCanvas() const {
    if (Canvas* c = getComponent<Canvas>()) c->refresh();
}

void CanvasScaler::fields(FieldSet<CanvasScaler>& f) {
    f.property("uiScaleMode", &CanvasScaler::setUiScaleMode)
        .property("referenceResolution", &CanvasScaler::setReferenceResolution)
        .property("matchWidthOrHeight", &CanvasScaler::setMatchWidthOrHeight)
        .property("scaleFactor", &CanvasScaler::setScaleFactor);
}

ENGINE_REGISTER_COMPONENT(CanvasScaler);

}  // namespace engine
