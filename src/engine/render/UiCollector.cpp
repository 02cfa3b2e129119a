/*
 * Walks the canvases in draw order and keeps the geometry of each visible graphic from frame to
 * frame. Each graphic takes the next slot in drawn_; its geometry is rebuilt only if the slot held
 * another graphic or its key, text or style differs. Any rebuild, or a shorter list, sets
 * changed_, and then all items are batched again; otherwise the old batches stay as they are. The
 * white texture, the font and the atlas generation must be set up before the walk, since the keys
 * contain them.
 */
#include "engine/render/UiCollector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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
    // Both corners are the same point, so a plain image samples only the middle of the white area
    // and filtering cannot reach what lies beside it.
    whiteUv_ = {{0.5f, 0.5f}, {0.5f, 0.5f}};
    if (Resources::exists(kWhiteSprite))
        if (auto sprite = Resources::load<Sprite>(kWhiteSprite)) {
            white_ = TextureSource::of(sprite);
            const UvRect r = uvRectOf(*sprite);
            const Vec2 centre = (r.min + r.max) / 2;
            whiteUv_ = {centre, centre};
        }
    drawnCount_ = 0;
    for (Canvas* canvas : rootCanvasesInDrawOrder(false)) {
        const GameObject& top = canvas->gameObject();
        // A canvas may hang below other objects, so the fading of the groups above it is the
        // starting value.
        if (canvas->isActiveAndEnabled()) walk(top, top.parent() ? groupAlpha(*top.parent()) : 1.0f, std::nullopt);
    }
    // Slots past the count belong to graphics that are no longer drawn. Dropping them rebuilds
    // nothing, so the change has to be noted here.
    if (drawnCount_ != drawn_.size()) {
        drawn_.resize(drawnCount_);
        changed_ = true;
    }
    if (!changed_) return;
    out_.clear();
    for (const Drawn& d : drawn_)
        for (const UiItem& item : d.items) out_.add(item.texture, d.key.clip, item.mesh);
    changed_ = false;
}

// The casts also recognise derived classes but are slow, so the answer is kept for each concrete
// type and they run once per type.
UiCollector::Kind UiCollector::kindOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    for (const auto& [known, kind] : kinds_)
        if (known == type) return kind;
    const Kind kind = dynamic_cast<const Image*>(&component)         ? Kind::Image
                      : dynamic_cast<const Text*>(&component)        ? Kind::Text
                      : dynamic_cast<const CanvasGroup*>(&component) ? Kind::Group
                      : dynamic_cast<const ScrollRect*>(&component)  ? Kind::Scroll
                                                                     : Kind::Other;
    kinds_.emplace_back(type, kind);
    return kind;
}

// groupAlpha is passed by value, so a group's fading reaches this object and those below it, but
// not its siblings.
void UiCollector::walk(const GameObject& object, float groupAlpha, const std::optional<Rect>& clip) {
    if (!object.activeInHierarchy()) return;
    // Groups and scroll views first: a group fades the graphics on its own
    // object too; a scroll view clips only what is below it.
    std::optional<Rect> childClip = clip;
    bool draws = false, childrenShow = true;
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        switch (kindOf(*component)) {
            case Kind::Group:
                // Groups multiply: 0.5 inside 0.8 gives 0.4.
                groupAlpha *= std::clamp(static_cast<const CanvasGroup&>(*component).alpha, 0.0f, 1.0f);
                break;
            case Kind::Scroll: {
                const auto& scroll = static_cast<const ScrollRect&>(*component);
                const RectTransform* view = scroll.viewRect();
                // Once nothing below can show, a further scroll view must not set the clip again:
                // childClip is then empty, which would read as no clipping.
                if (!scroll.clip || !view || !childrenShow) break;
                const Rect viewport = view->worldRect();
                childClip = childClip ? intersection(*childClip, viewport) : std::optional<Rect>(viewport);
                childrenShow = childClip.has_value();  // else nothing below can show
                break;
            }
            case Kind::Image:
            case Kind::Text:
                draws = true;
                break;
            case Kind::Other:
                break;
        }
    }
    // A second pass, because a group may come after the graphic it fades in the component list.
    // The graphics get clip, not childClip, so a scroll view's own background is not cut to its
    // viewport.
    if (draws)
        for (const auto& component : object.components()) {
            if (!component->enabled()) continue;
            const Kind kind = kindOf(*component);
            if (kind == Kind::Image) addImage(static_cast<const Image&>(*component), groupAlpha, clip);
            else if (kind == Kind::Text) addText(static_cast<const Text&>(*component), groupAlpha, clip);
        }
    if (childrenShow)
        for (const auto& child : object.children()) walk(*child, groupAlpha, childClip);
}

// Takes the next slot, and returns it emptied for new geometry or returns null when the old
// geometry still fits. Slots go by position: when a graphic appears or vanishes, those after it
// move along and are rebuilt too.
UiCollector::Drawn* UiCollector::rebuildSlot(const Graphic& graphic, const Key& key, const Text* text) {
    if (drawnCount_ == drawn_.size()) drawn_.emplace_back();
    Drawn& d = drawn_[drawnCount_++];
    if (d.graphic == &graphic && d.key == key && (!text || (d.text == text->text() && d.style == text->style())))
        return nullptr;
    d.graphic = &graphic;
    d.key = key;
    if (text) {
        d.text = text->text();
        d.style = text->style();
    }
    d.items.clear();
    changed_ = true;
    return &d;
}

void UiCollector::addImage(const Image& image, float groupAlpha, const std::optional<Rect>& clip) {
    const RectTransform* rt = image.rectTransform();
    const Color color = image.drawColorUnder(groupAlpha);
    // Returns before a slot is taken, so invisible graphics cost no geometry.
    if (!rt || color.a <= 0) return;
    const Sprite* sprite = image.sprite.get();
    // With no sprite the key holds the white picture and its sample point, so a change of either
    // still rebuilds the image.
    Key key{Affine2::of(*rt), rt->rect(), color, clip, sprite ? sprite : white_.picture.get(),
            sprite ? uvRectOf(*sprite) : whiteUv_};
    key.type = image.type;
    key.border = image.sliceBorder();
    key.fill = {image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount()};
    Drawn* d = rebuildSlot(image, key, nullptr);
    if (!d) return;
    UiItem& item = d->items.emplace_back(UiItem{sprite ? TextureSource::of(image.sprite) : white_, {}});
    const std::uint32_t packed = packColor(color);
    // A sliced image without a sprite or without borders has nothing to slice and falls through to
    // the plain quad.
    if (key.type == ImageType::Sliced && sprite && !(key.border == Border{}))
        appendSliced(item.mesh, key.area, key.uv, sprite->size(), key.border,
                     Image::kReferencePixelsPerUnit / sprite->pixelsPerUnit(), packed);
    else if (key.type == ImageType::Filled)
        appendFilled(item.mesh, key.area, key.uv, key.fill, packed);
    else
        appendQuad(item.mesh, key.area, key.uv, packed);
    // The shapes are built in the widget's own rectangle and moved to world space together.
    transformVertices(item.mesh, 0, key.toWorld);
}

void UiCollector::addText(const Text& text, float groupAlpha, const std::optional<Rect>& clip) {
    const RectTransform* rt = text.rectTransform();
    const Color color = text.drawColorUnder(groupAlpha);
    if (!rt || color.a <= 0) return;
    Key key{Affine2::of(*rt), rt->rect(), color, clip, font_};
    // Part of the key, so a new atlas generation rebuilds the text even if its words, place and
    // colour are the same.
    key.glyphGeneration = glyphs_.generation();
    if (Drawn* d = rebuildSlot(text, key, &text)) appendTextGlyphs(d->items, text, color, *font_, glyphs_);
}

}  // namespace engine
