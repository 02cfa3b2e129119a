/*
 * Turns UTF-8 text into positioned lines in two stages. LineBreaker first splits each paragraph
 * into tokens and packs them greedily into lines, measuring with the glyph source. layoutText then
 * drops lines that do not fit the height, if the style asks for it, and places the rest. Placement
 * comes last because vertical alignment depends on how many lines remain.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/GlyphSource.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr float kFitSlack = 1e-3f;  // widths are sums of floats

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Characters that must not begin a line / end a line.
bool isClosingPunctuation(char32_t c) {
    constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〉”’,.;:?!)]}%…～";
    return kClosing.find(c) != std::u32string_view::npos;
}
bool isOpeningPunctuation(char32_t c) {
    constexpr std::u32string_view kOpening = U"（《「『【〈“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

// An unbreakable piece of a paragraph: a Latin word, one wide character with
// the punctuation bound to it, or a run of spaces.
struct Token {
    std::u32string text;
    bool space = false;
};

// Walks the characters once, either appending to the last token or starting a new one. For
// example, 你（好） becomes 你 and （好）, so a wrap can fall before the opening bracket but not inside
// the pair.
std::vector<Token> tokenize(std::u32string_view para) {
    std::vector<Token> tokens;
    bool glueNext = false;  // the previous character was opening punctuation
    for (char32_t c : para) {
        const bool space = isSpace(c);
        Token* last = tokens.empty() ? nullptr : &tokens.back();
        const bool lastIsWord = last && !last->space;
        bool join;
        // Order matters: the punctuation rules come before the wide character test, which would
        // otherwise cut a bracket from its neighbour. Closing punctuation after a space, or at the
        // start, has no word to join and begins its own token.
        if (space) join = last && last->space;
        else if (glueNext || (isClosingPunctuation(c) && lastIsWord)) join = lastIsWord;
        else if (isWideCharacter(c)) join = false;
        else join = lastIsWord && !isWideCharacter(last->text.back());
        if (join) last->text.push_back(c);
        else tokens.push_back({std::u32string(1, c), space});
        glueNext = !space && isOpeningPunctuation(c);
    }
    return tokens;
}

// Collects lines over successive paragraph() calls until take() moves them out. Spaces wait in
// pendingSpace_, which is filled only while line_ has text. The glyph source is held by reference
// and must outlive the breaker.
class LineBreaker {
public:
    LineBreaker(const GlyphSource& glyphs, float fontSize, float maxWidth)
        : glyphs_(glyphs), size_(fontSize), max_(maxWidth) {}

    void paragraph(std::u32string_view para) {
        paragraphStart_ = true;
        for (const Token& t : tokenize(para)) {
            const float w = width(t.text);
            if (t.space) {
                // Indentation stays; spaces at a wrap go. Spaces inside a line
                // count only once a word follows them.
                if (line_.empty() && paragraphStart_) {
                    line_ += t.text;
                    lineWidth_ += w;
                } else if (!line_.empty()) {
                    pendingSpace_ += t.text;
                    pendingWidth_ += w;
                }
                continue;
            }
            // With a maximum of 10, a line of 6, a pending space of 1 and a word of 4 make 11, so
            // the line ends and the space is dropped with it.
            if (!line_.empty() && lineWidth_ + pendingWidth_ + w > max_ + kFitSlack) endLine();
            // Tested after the line break above, so a word is split only when it exceeds a whole
            // empty line. Its last piece stays in line_, and following words can continue there.
            if (line_.empty() && w > max_ + kFitSlack) {
                splitLongWord(t.text);
                continue;
            }
            line_ += pendingSpace_;
            line_ += t.text;
            lineWidth_ += pendingWidth_ + w;
            pendingSpace_.clear();
            pendingWidth_ = 0;
        }
        endLine(true);
    }

    std::vector<TextLine> take() { return std::move(lines_); }

private:
    float width(std::u32string_view s) const {
        float w = 0;
        for (char32_t c : s) w += glyphs_.advance(c) * size_;
        return w;
    }

    void splitLongWord(std::u32string_view word) {
        for (char32_t c : word) {
            const float w = glyphs_.advance(c) * size_;
            // An empty line takes a character whatever its width, so even a maximum of 0 makes
            // progress, with one character per line.
            if (!line_.empty() && lineWidth_ + w > max_ + kFitSlack) endLine();
            line_.push_back(c);
            lineWidth_ += w;
        }
    }

    void endLine(bool paragraphEnd = false) {
        // An empty paragraph still yields a line: "a\n\nb" gives three, and a trailing line break
        // gives an empty last one.
        if (line_.empty() && !paragraphEnd) return;
        paragraphStart_ = false;
        lines_.push_back({encodeUtf8(line_), lineWidth_, {}});
        line_.clear();
        lineWidth_ = 0;
        pendingSpace_.clear();
        pendingWidth_ = 0;
    }

    const GlyphSource& glyphs_;
    float size_, max_;
    std::u32string line_, pendingSpace_;
    float lineWidth_ = 0, pendingWidth_ = 0;
    bool paragraphStart_ = true;
    std::vector<TextLine> lines_;
};

}  // namespace

TextLayout layoutText(std::string_view utf8, const TextStyle& style, Rect area, const GlyphSource& glyphs) {
    TextLayout out;
    if (utf8.empty()) return out;
    const FontMetrics m = glyphs.metrics();
    const float firstLine = m.lineHeight() * style.fontSize;
    out.lineHeight = firstLine * style.lineSpacing;

    const bool wrap = style.horizontalOverflow == HorizontalWrapMode::Wrap;
    // An infinite maximum makes the width tests fail, leaving explicit line breaks as the only
    // ones. A negative area width counts as 0.
    LineBreaker breaker(glyphs, style.fontSize, wrap ? std::max(area.width, 0.0f) : INFINITY);
    std::u32string text = decodeUtf8(utf8);
    // Windows line endings thus reduce to a single break and leave no stray character to measure.
    std::erase(text, U'\r');
    std::u32string_view rest = text;
    for (;;) {
        const auto nl = rest.find(U'\n');
        breaker.paragraph(rest.substr(0, nl));
        // Must leave before the next step: npos + 1 wraps to 0 and would repeat the same text
        // forever.
        if (nl == std::u32string_view::npos) break;
        rest = rest.substr(nl + 1);
    }
    out.lines = breaker.take();

    // Zero lines are handled apart because n - 1 would wrap. With a first line of 20 and a spacing
    // factor of 1.5, three lines take 20 + 2 × 30 = 80.
    auto heightOf = [&](std::size_t n) { return n == 0 ? 0.0f : firstLine + static_cast<float>(n - 1) * out.lineHeight; };
    // Lines go from the end, whichever vertical alignment is set, and an area lower than one line
    // ends up with none.
    if (style.verticalOverflow == VerticalWrapMode::Truncate)
        while (!out.lines.empty() && heightOf(out.lines.size()) > area.height + kFitSlack) out.lines.pop_back();
    out.height = heightOf(out.lines.size());

    // Relies on TextAnchor listing three columns per row: MiddleRight is 5, giving column 2 and
    // row 1. Reordering the enum would break this.
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    // The upper edge of the text block, with y up. A block 40 high centred in an area 100 high at
    // y 0 starts at 70 and ends at 30.
    const float top = row == 0 ? area.y + area.height
                      : row == 1 ? area.y + (area.height + out.height) / 2
                                 : area.y + out.height;
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        TextLine& line = out.lines[i];
        const float x = column == 0 ? area.x : column == 1 ? area.x + (area.width - line.width) / 2
                                                           : area.x + area.width - line.width;
        // The baseline lies one ascent below the top of its line, and further lines step down by
        // the spaced line height.
        line.origin = {x, top - m.ascent * style.fontSize - static_cast<float>(i) * out.lineHeight};
        out.width = std::max(out.width, line.width);
    }
    return out;
}

}  // namespace engine
