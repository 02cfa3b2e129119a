#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
    static constexpr bool defined = true;
    static constexpr const char* names[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};

// A value between minValue and maxValue shown by a fill rectangle whose
// anchors span the filled part (or, for a filled Image, by its fill amount).
class Slider final : public Selectable {
public:
    Ref<RectTransform> fillRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped; listeners hear of real changes only.
    void setValue(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n);
    float minValue() const { return min_; }
    void setMinValue(float v);
    float maxValue() const { return max_; }
    void setMaxValue(float v);
    SliderDirection direction() const { return direction_; }
    void setDirection(SliderDirection d);

    static void fields(FieldSet<Slider>& f);

protected:
    void awake() override { updateFill(); }

private:
    void updateFill();

    float value_ = 0, min_ = 0, max_ = 1;
    SliderDirection direction_ = SliderDirection::LeftToRight;
};

}  // namespace engine
