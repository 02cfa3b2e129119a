#pragma once
#include <algorithm>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class GlyphSource;

// UTF-8 text laid out in its rectangle with the engine's UI font.
class Text final : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const TextStyle& style() const { return style_; }
    int fontSize() const { return static_cast<int>(style_.fontSize); }
    void setFontSize(int size) { style_.fontSize = static_cast<float>(std::max(size, 0)); }
    TextAnchor alignment() const { return style_.alignment; }
    void setAlignment(TextAnchor a) { style_.alignment = a; }
    float lineSpacing() const { return style_.lineSpacing; }
    void setLineSpacing(float s) { style_.lineSpacing = s; }
    HorizontalWrapMode horizontalOverflow() const { return style_.horizontalOverflow; }
    void setHorizontalOverflow(HorizontalWrapMode m) { style_.horizontalOverflow = m; }
    VerticalWrapMode verticalOverflow() const { return style_.verticalOverflow; }
    void setVerticalOverflow(VerticalWrapMode m) { style_.verticalOverflow = m; }

    // The lines in the rectangle's local space; recomputed when the text, the
    // style, the rectangle's size or the font changed.
    const TextLayout& layout() const;
    // Width without wrapping, and height when wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;

    static void fields(FieldSet<Text>& f);

private:
    Rect area() const;

    std::string text_;
    TextStyle style_;
    struct Cache {
        std::string text;
        TextStyle style;
        Rect area;
        const GlyphSource* glyphs;
        TextLayout layout;
    };
    mutable std::optional<Cache> cache_;
};

}  // namespace engine
