#pragma once
#include <memory>
#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<ImageType> {
    static constexpr bool defined = true;
    static constexpr const char* names[] = {"Simple", "Sliced", "Filled"};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr bool defined = true;
    static constexpr const char* names[] = {"Horizontal", "Vertical", "Radial360"};
};

// A picture (or a plain coloured rectangle without one), drawn whole,
// nine-sliced or partly filled.
class Image final : public Graphic {
public:
    // UI units per picture pixel at 100 pixels per unit.
    static constexpr float kReferencePixelsPerUnit = 100;

    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom,
    // 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    // The slice borders set on the image, else the sprite's.
    Border sliceBorder() const;
    // Also makes the image sliced.
    void setSlice(Border border);
    // Sizes the rectangle to the picture's pixels (at its pixels per unit).
    void setNativeSize();

    static void fields(FieldSet<Image>& f);

private:
    float fillAmount_ = 1;
    std::optional<Border> slice_;
};

}  // namespace engine
