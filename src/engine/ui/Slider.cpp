/*
 * Keeps a value within two limits and mirrors it in the fill rectangle. Changes of value go
 * through setValue, which stores, redraws the fill and then emits, so listeners see a finished
 * state. Moving a limit can therefore emit too, when it forces the value to change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::setValue(float v) {
    // The limits may be reversed, as when min becomes 10 while max is still 1. std::clamp needs
    // ordered bounds, so the range is then 1 to 10.
    const float clamped = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (clamped == value_) return;
    value_ = clamped;
    updateFill();
    onValueChanged.emit(value_);
}

float Slider::normalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::setNormalizedValue(float n) { setValue(lerp(min_, max_, n)); }

void Slider::setMinValue(float v) {
    min_ = v;
    setValue(value_);
    // setValue returns early when the value still fits, yet its share of the range has moved: 5 of
    // 0 to 10 fills half, 5 of 0 to 20 a quarter.
    updateFill();
}

void Slider::setMaxValue(float v) {
    max_ = v;
    setValue(value_);
    updateFill();
}

void Slider::setDirection(SliderDirection d) {
    direction_ = d;
    updateFill();
}

void Slider::updateFill() {
    RectTransform* fill = fillRect.get();
    if (!fill) return;
    float n = std::clamp(normalizedValue(), 0.0f, 1.0f);
    if (Image* image = fill->getComponent<Image>(); image && image->type == ImageType::Filled) {
        image->setFillAmount(n);
        // The image already shows the fraction, so the anchors span everything; otherwise a half
        // would be applied twice and show a quarter.
        n = 1;
    }
    Vec2 lo{0, 0}, hi{1, 1};
    switch (direction_) {
        case SliderDirection::LeftToRight: hi.x = n; break;
        case SliderDirection::RightToLeft: lo.x = 1 - n; break;
        case SliderDirection::BottomToTop: hi.y = n; break;
        case SliderDirection::TopToBottom: lo.y = 1 - n; break;
    }
    fill->setAnchorMin(lo);
    fill->setAnchorMax(hi);
}

void Slider::fields(FieldSet<Slider>& f) {
    f.inherit<Selectable>()
        .field("fillRect", &Slider::fillRect)
        .property("minValue", &Slider::setMinValue)
        .property("maxValue", &Slider::setMaxValue)
        .property("value", &Slider::setValue)
        .property("direction", &Slider::setDirection);
}

ENGINE_REGISTER_COMPONENT(Slider);

}  // namespace engine
