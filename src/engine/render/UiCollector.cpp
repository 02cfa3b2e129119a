#include "engine/render/UiCollector.h"

#include "engine/core/GameObject.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextGeometry.h"
#include "engine/render/UiBatcher.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/GlyphSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

UiCollector::UiCollector(UiBatcher& out, GlyphAtlas& glyphs) : out_(out), glyphs_(glyphs) {}

void UiCollector::collect() {
    font_ = &Fonts::source();
    glyphs_.beginFrame(*font_);
    white_ = TextureSource::white();
    whiteUv_ = {{0.5f, 0.5f}, {0.5f, 0.5f}};
    if (Resources::exists(kWhiteSprite))
        if (auto sprite = Resources::load<Sprite>(kWhiteSprite)) {
            white_ = TextureSource::of(sprite);
            const UvRect r = uvRectOf(*sprite);
            const Vec2 centre = (r.min + r.max) / 2;
            whiteUv_ = {centre, centre};
        }
    for (Canvas* canvas : rootCanvasesInDrawOrder(false))
        if (canvas->isActiveAndEnabled()) walk(canvas->gameObject(), std::nullopt);
}

void UiCollector::walk(const GameObject& object, std::optional<Rect> clip) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get())) addImage(*image, clip);
        else if (const auto* text = dynamic_cast<const Text*>(component.get()); text && text->drawColor().a > 0)
            addTextGlyphs(out_, *text, *font_, glyphs_, clip);
    }
    for (const ScrollRect* scroll : object.getComponents<ScrollRect>()) {
        const RectTransform* view = scroll->viewRect();
        if (!scroll->isActiveAndEnabled() || !scroll->clip || !view) continue;
        clip = clip ? intersection(*clip, view->worldRect()) : std::optional<Rect>(view->worldRect());
        if (!clip) return;  // nothing below can show
    }
    for (const auto& child : object.children()) walk(*child, clip);
}

void UiCollector::addImage(const Image& image, const std::optional<Rect>& clip) {
    const RectTransform* rt = image.rectTransform();
    const Color color = image.drawColor();
    if (!rt || color.a <= 0) return;
    const Rect area = rt->rect();
    const std::uint32_t packed = packColor(color);
    const Sprite* sprite = image.sprite.get();
    const UvRect uv = sprite ? uvRectOf(*sprite) : whiteUv_;
    scratch_.clear();
    const Border border = image.sliceBorder();
    if (image.type == ImageType::Sliced && sprite && !(border == Border{}))
        appendSliced(scratch_, area, uv, sprite->size(), border, Image::kReferencePixelsPerUnit / sprite->pixelsPerUnit(),
                     packed);
    else if (image.type == ImageType::Filled)
        appendFilled(scratch_, area, uv, {image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount()},
                     packed);
    else
        appendQuad(scratch_, area, uv, packed);
    transformVertices(scratch_, 0, Affine2::of(*rt));
    out_.add(sprite ? TextureSource::of(image.sprite) : white_, clip, scratch_);
}

}  // namespace engine
