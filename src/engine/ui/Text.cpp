/*
 * Lays text out on demand: the setters merely store, and layout() compares the current inputs with
 * those of the cached result. The preferred sizes run a separate layout with a changed copy of the
 * style, so they neither use nor disturb the cache.
 */
#include "engine/ui/Text.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/GlyphSource.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect Text::area() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

const TextLayout& Text::layout() const {
    const Rect a = area();
    const GlyphSource& glyphs = Fonts::source();
    // The font source is compared by address. A recomputation replaces the whole cache, so a
    // reference returned earlier then refers to the new layout.
    if (!cache_ || cache_->text != text_ || !(cache_->style == style_) || !(cache_->area == a) ||
        cache_->glyphs != &glyphs)
        cache_ = Cache{text_, style_, a, &glyphs, layoutText(text_, style_, a, glyphs)};
    return cache_->layout;
}

float Text::preferredWidth() const {
    TextStyle s = style_;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    // Truncation would drop lines that do not fit the height, and the widest line might be among
    // them.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return layoutText(text_, s, area(), Fonts::source()).width;
}

float Text::preferredHeight() const {
    TextStyle s = style_;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return layoutText(text_, s, area(), Fonts::source()).height;
}

void Text::fields(FieldSet<Text>& f) {
    f.inherit<Graphic>()
        .property("text", &Text::setText)
        .property("size", &Text::setFontSize)
        .property("fontSize", &Text::setFontSize)
        .property("alignment", &Text::setAlignment)
        .property("lineSpacing", &Text::setLineSpacing)
        .property("horizontalOverflow", &Text::setHorizontalOverflow)
        .property("verticalOverflow", &Text::setVerticalOverflow);
}

ENGINE_REGISTER_COMPONENT(Text);

}  // namespace engine
