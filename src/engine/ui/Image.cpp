/*
 * Holds the settings that choose how a picture is filled, sliced and sized; the asset loader goes
 * through the same setters as code does.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Border Image::sliceBorder() const {
    if (slice_) return *slice_;
    return sprite ? sprite->border() : Border{};
}

// Once set, even an all-zero border wins over the sprite's in sliceBorder.
void Image::setSlice(Border border) {
    slice_ = border;
    type = ImageType::Sliced;
}

void Image::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    // With both anchors at one point the parent's size adds nothing, so sizeDelta is the whole
    // size.
    rt->setAnchorMax(rt->anchorMin());
    // A picture 200 pixels wide at 200 pixels per unit becomes 100 UI units wide.
    rt->setSizeDelta(sprite->size() * (kReferencePixelsPerUnit / sprite->pixelsPerUnit()));
}

void Image::fields(FieldSet<Image>& f) {
    f.inherit<Graphic>()
        .field("sprite", &Image::sprite)
        .field("type", &Image::type)
        // In an asset "type" names the component, so the image's type goes by this name.
        .field("imageType", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .property("fillAmount", &Image::setFillAmount)
        .property("slice", &Image::setSlice);
}

ENGINE_REGISTER_COMPONENT(Image);

}  // namespace engine
