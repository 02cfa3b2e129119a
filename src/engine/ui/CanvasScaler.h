#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumNames<ScaleMode> {
    static constexpr bool defined = true;
    static constexpr const char* names[] = {"ConstantPixelSize", "ScaleWithScreenSize"};
};

// Sets the scale factor of the Canvas on the same object. With screen-size
// scaling, the factor blends between fitting the reference width (match 0)
// and the reference height (match 1) in log space:
// exp(lerp(log(w / refW), log(h / refH), match)).
class CanvasScaler final : public Component {
public:
    static constexpr Vec2 kDesignResolution{1920, 1080};

    ScaleMode uiScaleMode() const { return mode_; }
    void setUiScaleMode(ScaleMode mode);
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 resolution);
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);
    // The factor in constant-pixel-size mode.
    float scaleFactor() const { return constantScale_; }
    void setScaleFactor(float factor);

    float scaleFor(Vec2 screenSize) const;

    static void fields(FieldSet<CanvasScaler>& f);

private:
    void refreshCanvas() const;

    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 reference_ = kDesignResolution;
    float match_ = 0;
    float constantScale_ = 1;
};

}  // namespace engine
