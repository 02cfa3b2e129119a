#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/ui/Rect.h"

namespace engine {

class GlyphSource;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

template <>
struct EnumNames<TextAnchor> {
    static constexpr bool defined = true;
    static constexpr const char* names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                            "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
};
template <>
struct EnumNames<HorizontalWrapMode> {
    static constexpr bool defined = true;
    static constexpr const char* names[] = {"Wrap", "Overflow"};
};
template <>
struct EnumNames<VerticalWrapMode> {
    static constexpr bool defined = true;
    static constexpr const char* names[] = {"Truncate", "Overflow"};
};

struct TextStyle {
    float fontSize = 14;
    float lineSpacing = 1;  // multiplies the distance between baselines
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool operator==(const TextStyle&) const = default;
};

struct TextLine {
    std::string text;  // UTF-8, without the spaces at a wrap
    float width = 0;
    Vec2 origin;  // left end of the baseline, in the area's coordinates (y up)
};

struct TextLayout {
    std::vector<TextLine> lines;  // the lines that are shown
    float width = 0;              // of the widest line
    float height = 0;             // of the lines shown: first line's height + spacing for each further line
    float lineHeight = 0;         // baseline to baseline
};

// Lines of UTF-8 text in an area: explicit line breaks, then wrapping at
// spaces or beside any Chinese character (closing punctuation stays with the
// character before it, opening punctuation with the one after), a word
// longer than the width split where it must; aligned in the area.
TextLayout layoutText(std::string_view utf8, const TextStyle& style, Rect area, const GlyphSource& glyphs);

}  // namespace engine
