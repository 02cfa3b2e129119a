#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/ui/GlyphSource.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TrueTypeGlyphSource.h"
#include "engine/ui/Utf8.h"

using namespace engine;

namespace {

// Fixed metric at size 20: Latin 10 px, Chinese 20 px, lines 20 px apart,
// ascent 16 px.
const FixedAdvanceGlyphSource kFixed;

TextStyle size20() {
    TextStyle s;
    s.fontSize = 20;
    return s;
}

std::vector<std::string> texts(const TextLayout& l) {
    std::vector<std::string> out;
    for (auto& line : l.lines) out.push_back(line.text);
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(TextLayout, WrapsMixedChineseAndEnglish) {
    struct Case {
        float width;
        Lines lines;
    };
    const Case cases[] = {
        // The full-width comma never starts a line: it stays with 界.
        {100, {"Hello 世", "界，你好", "world"}},
        {80, {"Hello 世", "界，你好", "world"}},
        {60, {"Hello", "世界，", "你好", "world"}},
        {1000, {"Hello 世界，你好 world"}},
        // Anything wider than the line is split where it must.
        {30, {"Hel", "lo", "世", "界", "，", "你", "好", "wor", "ld"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const TextLayout l = layoutText("Hello 世界，你好 world", size20(), {0, 0, c.width, 1000}, kFixed);
        EXPECT_EQ(texts(l), c.lines);
        for (auto& line : l.lines) EXPECT_LE(line.width, c.width);
    }
}

TEST(TextLayout, PunctuationStaysWithItsCharacter) {
    // A comma never starts a line, an opening bracket never ends one.
    EXPECT_EQ(texts(layoutText("你好，世界", size20(), {0, 0, 40, 1000}, kFixed)), (Lines{"你", "好，", "世界"}));
    EXPECT_EQ(texts(layoutText("买了《好车》", size20(), {0, 0, 60, 1000}, kFixed)), (Lines{"买了", "《好", "车》"}));
}

TEST(TextLayout, LineBreaksIndentationAndSpacesAtAWrap) {
    const TextLayout l = layoutText("  ab\r\n\ncd    ef", size20(), {0, 0, 60, 1000}, kFixed);
    EXPECT_EQ(texts(l), (Lines{"  ab", "", "cd", "ef"}));
    EXPECT_EQ(l.lines[2].width, 20);  // the spaces at the wrap do not count
}

TEST(TextLayout, AlignsInTheArea) {
    struct Case {
        TextAnchor anchor;
        Vec2 origin;  // of the single 20 px line in a 200 × 100 area centred on 0
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, {-100, 50 - 16}},
        {TextAnchor::MiddleCenter, {-10, 10 - 16}},
        {TextAnchor::LowerRight, {80, -50 + 20 - 16}},
    };
    for (const Case& c : cases) {
        TextStyle s = size20();
        s.alignment = c.anchor;
        const TextLayout l = layoutText("ab", s, {-100, -50, 200, 100}, kFixed);
        ASSERT_EQ(l.lines.size(), 1u);
        EXPECT_EQ(l.lines[0].origin, c.origin) << static_cast<int>(c.anchor);
    }
}

TEST(TextLayout, LineSpacingAndVerticalOverflow) {
    TextStyle s = size20();
    s.lineSpacing = 1.5f;
    TextLayout l = layoutText("a\nb\nc", s, {0, 0, 100, 1000}, kFixed);
    ASSERT_EQ(l.lines.size(), 3u);
    EXPECT_EQ(l.lines[0].origin.y - l.lines[1].origin.y, 30);
    EXPECT_EQ(l.height, 20 + 30 + 30);

    s.lineSpacing = 1;
    l = layoutText("a\nb\nc", s, {0, 0, 100, 45}, kFixed);  // room for two lines
    EXPECT_EQ(texts(l), (Lines{"a", "b"}));
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    l = layoutText("a\nb\nc long line", s, {0, 0, 10, 45}, kFixed);
    EXPECT_EQ(texts(l), (Lines{"a", "b", "c long line"}));
}

TEST(Fonts, TrueTypeFontMeasuresChineseAndLatin) {
    auto bytes = readWholeFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    if (!bytes) GTEST_SKIP() << "no system font files on this platform (wasm)";
    auto font = TrueTypeGlyphSource::create(std::move(*bytes));
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->hasGlyph(U'中'));
    EXPECT_TRUE(font->hasGlyph(U'W'));
    EXPECT_NEAR(font->advance(U'中'), 1.0f, 0.05f);
    EXPECT_LT(font->advance(U'i'), font->advance(U'W'));
    const FontMetrics m = font->metrics();
    EXPECT_GT(m.ascent, 0);
    EXPECT_LT(m.descent, 0);

    // With real widths, lines still never pass the width and lose nothing.
    const std::string text = "免费领取 Get it free 每日签到 Daily sign-in";
    for (float width : {80.0f, 150.0f, 300.0f}) {
        const TextLayout l = layoutText(text, size20(), {0, 0, width, 1000}, *font);
        std::string joined;
        for (auto& line : l.lines) {
            EXPECT_LE(line.width, width + 1e-3) << line.text;
            joined += line.text;
        }
        std::erase(joined, ' ');
        std::string expected = text;
        std::erase(expected, ' ');
        EXPECT_EQ(joined, expected);
    }
}

TEST(Fonts, MissingOrBrokenFontFallsBackWithAWarning) {
    Log::setConsoleEnabled(false);
    LogCapture captured;
    auto missing = makeGlyphSource(std::nullopt, "/nowhere/font.ttc");
    EXPECT_TRUE(captured.contains(LogLevel::Warning, "no usable font at /nowhere/font.ttc"));
    EXPECT_EQ(missing->advance(U'中'), 1.0f);
    EXPECT_EQ(missing->advance(U'a'), 0.5f);
    auto broken = makeGlyphSource(std::string("not a font at all"), "junk.ttf");
    EXPECT_NE(dynamic_cast<const FixedAdvanceGlyphSource*>(broken.get()), nullptr);
    EXPECT_EQ(captured.count(LogLevel::Warning), 2u);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(decodeUtf8("中a€😀"), (std::u32string{U'中', U'a', U'€', U'😀'}));
    EXPECT_EQ(encodeUtf8(decodeUtf8("中a€😀")), "中a€😀");
    // One U+FFFD per maximal subpart: a cut-short sequence that could still
    // have become a character is one error, a byte that no character can
    // start or continue there is one error on its own (as browsers decode).
    const struct {
        std::string bytes;
        std::u32string want;
    } cases[] = {
        {"a\xFF" "b", U"a\uFFFDb"},
        {"\x80\xBF", U"\uFFFD\uFFFD"},                        // stray continuation bytes
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                        // overlong "/": C0 starts nothing
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},              // overlong: E0 needs A0..BF next
        {"\xF0\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},    // overlong: F0 needs 90..BF next
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},              // a surrogate: ED needs 80..9F next
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},    // past U+10FFFF
        {"\xF5\x80", U"\uFFFD\uFFFD"},
        {"x\xE4\xB8", U"x\uFFFD"},                            // cut short at the end
        {"\xE4\xB8" "a", U"\uFFFDa"},                          // cut short by an ASCII byte
        {"\xE4\xB8\xE4\xB8\xAD", U"\uFFFD中"},               // cut short by the next character
        {"\xF0\x9F\x98", U"\uFFFD"},                          // three of four bytes
        {"\xF0\x9F\x98" "\xC3\xA9", U"\uFFFDé"},
        {"\xC3", U"\uFFFD"},
        {"\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", U"\u07FF\uFFFF\U0010FFFF"},  // largest of each length
        {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (auto& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.want) << testing::PrintToString(c.bytes);
}
