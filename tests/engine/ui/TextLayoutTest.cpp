/*
 * Lays out short texts and checks where the lines break, where the glyphs land and which face
 * draws them. The fixture keeps no state: `lay` turns its arguments into a `TextSettings` and
 * returns the `TextLayout`, and `lineText` cuts a line's bytes back out of the same string.
 * Wrapping tests first measure a word or a phrase at width 0, then use that measure plus a little
 * slack as the line width, so their limits follow the fonts' own advances. Font lookup, best fit,
 * rich text and right-to-left shaping are tested through their own functions.
 */
#include "engine/ui/text/TextLayout.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/text/Font.hpp"
#include "engine/ui/text/FontFace.hpp"
#include "engine/ui/text/RichText.hpp"
#include "engine/ui/text/RightToLeft.hpp"
#include "support/WorldFixture.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
class TextLayoutTest : public testing_support::WorldFixture {
protected:
    // The tests pass a width of 0 to get the natural size of a text: with it "Hello" stays on one
    // line and only line breaks in the text start new ones.
    static TextLayout lay(std::string_view text, float width, float size = 32,
                          TextAnchor anchor = TextAnchor::upperLeft) {
        TextSettings settings;
        settings.fontSize = size;
        // The height of 1000 is the y at which an upper-anchored first line has its top, as y
        // grows upwards from the bottom of the rectangle.
        settings.extents = {width, 1000};
        settings.alignment = anchor;
        return layoutText(text, settings);
    }
    // A line runs up to the start of the next one, so the space or line break that ended it is
    // part of the returned string. The last line has no successor and runs to the end of the text.
    // `text` must be the string that was laid out, since the starts are byte offsets into it.
    static std::string lineText(std::string_view text, const TextLayout& layout, std::size_t line) {
        const std::size_t end = line + 1 < layout.lines.size() ? layout.lines[line + 1].start : text.size();
        return std::string(text.substr(layout.lines[line].start, end - layout.lines[line].start));
    }
};

const std::string fox = "The quick brown fox jumps over the lazy dog";
const std::string japanese =
    "\u30b2\u30fc\u30e0\u3092\u59cb\u3081\u307e\u3057\u3087\u3046\u3002\u4eca\u65e5\u3082\u9811\u5f35\u308d"
    "\u3046";  // ゲームを始めましょう。今日も頑張ろう
// Five letters of two UTF-8 bytes each, so the letters start at bytes 0, 2, 4, 6 and 8. The tests
// below rely on these offsets.
const std::string arabic = "\u0645\u0631\u062d\u0628\u0627";  // مرحبا
}  // namespace

TEST_F(TextLayoutTest, EachScriptFindsAFaceOfTheInterfaceFont) {
    const Font& font = Font::interfaceFont();
    ASSERT_NE(font.primaryFace(), nullptr);
    EXPECT_EQ(font.faceFor('A').face->family(), "Quicksand");
    EXPECT_EQ(font.faceFor(U'\u30b2').face->family(), "Droid Sans Fallback");
    EXPECT_EQ(font.faceFor(U'\u0645').face->family(), "DejaVu Sans");
    // The fire-button characters draw icons.
    EXPECT_EQ(font.faceFor(U'\uFB02').character, U'\u261D');
    // The lookup may swap the character as well as the face, so the face is asked for the
    // character that came back, not for the one requested.
    EXPECT_TRUE(font.faceFor(U'\u2021').face->hasCharacter(font.faceFor(U'\u2021').character));
}

TEST_F(TextLayoutTest, AFamilyWithoutABoldWeightIsDrawnBoldWhenBoldIsAsked) {
    FontFace* regular = FontFace::byName("Droid Sans Fallback");
    FontFace* bold = FontFace::byName("Droid Sans Fallback:bold");
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_NE(regular, bold);
    EXPECT_FALSE(regular->emboldened());
    EXPECT_TRUE(bold->emboldened());
    // A family with a real bold file must not be thickened a second time.
    EXPECT_FALSE(FontFace::byName("Quicksand:bold")->emboldened());  // it has a bold file
    const std::uint32_t glyph = bold->glyphIndex(U'\u30b2');
    // Both faces must give the same glyph index, or the ink and advance comparisons below would be
    // between different shapes.
    ASSERT_EQ(glyph, regular->glyphIndex(U'\u30b2'));
    // Adds up the coverage bytes of the glyph rendered at size 40, so thicker strokes give a
    // larger sum even where the outline has the same shape.
    const auto ink = [glyph](const FontFace& face) {
        int sum = 0;
        for (std::uint8_t c : face.render(glyph, 40).coverage) sum += c;
        return sum;
    };
    EXPECT_GT(ink(*bold), ink(*regular) * 1.15);
    // Advances are per unit of font size, so the bold glyph is wider by a twenty-fourth of the
    // size: 2 units at size 48.
    EXPECT_NEAR(bold->advance(glyph) - regular->advance(glyph), 1.0f / 24, 1e-4);
    EXPECT_TRUE(Font::interfaceFont().faceFor(U'\u30b2').face->emboldened());
}

TEST_F(TextLayoutTest, WidthsScaleWithTheSizeAndNeedNoWindow) {
    const TextLayout small = lay("Hello", 0, 32), large = lay("Hello", 0, 64);
    EXPECT_GT(small.size.x, 32 * 1.5f);
    // A layout that rounded each advance to whole units at its own size would generally miss this
    // exact doubling.
    EXPECT_FLOAT_EQ(large.size.x, small.size.x * 2);
    EXPECT_FLOAT_EQ(large.size.y, small.size.y * 2);
    ASSERT_EQ(small.lines.size(), 1u);
    EXPECT_EQ(small.glyphs.size(), 5u);
}

TEST_F(TextLayoutTest, LatinWrapsBetweenWordsWithinTheWidth) {
    // The one extra unit keeps a line that is exactly as wide as the measured words from being
    // broken by rounding.
    const float width = lay("quick brown", 0).size.x + 1;
    const TextLayout layout = lay(fox, width);
    EXPECT_GT(layout.lines.size(), 3u);
    EXPECT_FALSE(layout.wordsBroken);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        EXPECT_LE(layout.lines[i].width, width);
        const std::string piece = lineText(fox, layout, i);
        EXPECT_NE(piece.front(), ' ') << piece;
        // The first line has no byte before it, and its start of 0 minus 1 would wrap round to a
        // huge index.
        if (i > 0) {
            EXPECT_EQ(fox[layout.lines[i].start - 1], ' ');
        }
    }
    // "The quick brown" is wider than the measured "quick brown", so the break falls before
    // "brown", and the space stays at the end of the first line.
    EXPECT_EQ(lineText(fox, layout, 0), "The quick ");
}

// Japanese wraps between its phrases, each a word with the kana that end it: ゲームを / 始めましょう。
// / 今日も / 頑張ろう, none wider than seven characters.
TEST_F(TextLayoutTest, JapaneseWrapsBetweenPhrasesAndLinesStartOnCharacters) {
    const float width = lay("\u59cb\u3081\u307e\u3057\u3087\u3046\u3002", 0).size.x + 1;  // 始めましょう。
    const TextLayout layout = lay(japanese, width);
    // The phrases are 4, 7, 3 and 4 characters long. In a line of seven, the first two cannot
    // share (11), nor the second and third (10), but the last two may (7), which makes three lines
    // the least possible.
    EXPECT_GE(layout.lines.size(), 3u);
    EXPECT_FALSE(layout.wordsBroken);
    // Comparing whole UTF-8 characters also catches a line that starts in the middle of a
    // character's bytes.
    const std::vector<std::string> phraseStarts = {"\u30b2", "\u59cb", "\u4eca", "\u9811"};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        EXPECT_LE(layout.lines[i].width, width);
        const std::string line = lineText(japanese, layout, i);
        EXPECT_TRUE(
            std::ranges::any_of(phraseStarts, [&](const std::string& at) { return line.starts_with(at); }))
            << "line " << i << " is " << line;
    }
}

TEST_F(TextLayoutTest, ArabicIsJoinedAndDrawnRightToLeft) {
    const TextLayout layout = lay(arabic, 0);
    ASSERT_EQ(layout.glyphs.size(), 5u);
    // Drawn left to right, the glyphs go from the last letter to the first...
    for (std::size_t i = 0; i + 1 < layout.glyphs.size(); ++i) {
        // `source` is the byte offset of the letter a glyph came from, so it falls from 8 to 0
        // while x rises.
        EXPECT_GT(layout.glyphs[i].source, layout.glyphs[i + 1].source);
        EXPECT_LT(layout.glyphs[i].origin.x, layout.glyphs[i + 1].origin.x);
    }
    // ...and the first letter, drawn last, takes its initial form.
    const PlacedGlyph& first = layout.glyphs.back();
    // U+FEE3 is the initial form of meem. Getting the isolated letter's glyph here would mean that
    // the letters were placed without being joined.
    EXPECT_EQ(first.glyph, first.face->glyphIndex(U'\uFEE3'));
    // In a left-to-right line, the Arabic run keeps its place after the Latin one.
    const TextLayout mixed = lay("Go " + arabic + "!", 0);
    EXPECT_EQ(mixed.glyphs.front().source, 0u);
    // "Go " takes 3 bytes and the last letter starts 8 bytes into the word, which gives 11. The
    // index is 2, not 3, because the space is expected to place no glyph.
    EXPECT_EQ(mixed.glyphs[2].source, 3u + 8u);  // the last Arabic letter comes first after "Go "
}

TEST_F(TextLayoutTest, WrappedRightToLeftLinesEndAtTheRightEdgeWhenAlignedThere) {
    const std::string sentence = arabic + " " + arabic + " " + arabic + " " + arabic;
    // The line has room for two words and the space between them, so the four words need two
    // lines.
    const float width = lay(arabic + " " + arabic, 0).size.x + 1;
    const TextLayout layout = lay(sentence, width, 32, TextAnchor::upperRight);
    ASSERT_EQ(layout.lines.size(), 2u);
    for (const TextLine& line : layout.lines) {
        // Holds the right edge of the glyph that reaches furthest on this line: its origin plus
        // its advance, scaled from one unit of size to the glyph's size.
        float right = 0;
        // Glyphs are matched to the line by height: the origin must lie between the line's top and
        // its bottom, which is the top minus the height.
        for (const PlacedGlyph& g : layout.glyphs)
            if (g.origin.y < line.top && g.origin.y > line.top - line.height)
                right = std::max(right, g.origin.x + g.face->advance(g.glyph) * g.size);
        EXPECT_NEAR(right, width, 0.01f);  // no space of the line's end pushes it over the edge
    }
}

TEST_F(TextLayoutTest, TheShaperGivesDisplayOrderForALeftToRightRenderer) {
    // The brackets change places without being mirrored, while the Latin letters between them keep
    // their order.
    EXPECT_EQ(shapeRightToLeft("<br>"), ">br<");
    // The placeholder comes last in reading order, so it must come first in the returned string,
    // which is read from left to right.
    const std::string shaped = shapeRightToLeft(arabic + " <1>");
    EXPECT_TRUE(shaped.starts_with(">\u0661<")) << shaped;  // the placeholder, turned, digit in Arabic-Indic
    EXPECT_NE(shaped.find("\uFEE3"), std::string::npos);    // the joined initial meem
    EXPECT_TRUE(shaped.ends_with("\uFEE3"));                // the first letter shows at the right
    // Digits are replaced by Arabic-Indic ones but stay in the order 1, 2, 3, because numbers run
    // left to right inside Arabic text too.
    EXPECT_EQ(shapeRightToLeft("123"), "\u0661\u0662\u0663");
}

TEST_F(TextLayoutTest, LinesAreAlignedInTheirRectangle) {
    const TextLayout left = lay("Hi", 400), centre = lay("Hi", 400, 32, TextAnchor::upperCenter),
                     right = lay("Hi", 400, 32, TextAnchor::lowerRight);
    const float width = left.size.x;
    EXPECT_FLOAT_EQ(left.glyphs.front().origin.x, 0);
    // Half of the free space goes on each side: a text 30 units wide would start at 185.
    EXPECT_NEAR(centre.glyphs.front().origin.x, (400 - width) / 2, 1e-3f);
    EXPECT_NEAR(right.glyphs.front().origin.x, 400 - width, 1e-3f);
    EXPECT_FLOAT_EQ(left.lines.front().top, 1000);
    // Anchored at the bottom, the text block stands on y = 0, so the top of its single line is as
    // high as the block itself.
    EXPECT_NEAR(right.lines.front().top, right.size.y, 1e-3f);
}

TEST_F(TextLayoutTest, LineBreaksInTheTextStartNewLines) {
    const std::string text = "one\n\ntwo\n";
    const TextLayout layout = lay(text, 0);
    // The bytes are "one" at 0 to 2, breaks at 3 and 4, "two" at 5 to 7 and a last break at 8.
    // That gives lines starting at 0, 4, 5 and 9, the second and the last of them empty.
    ASSERT_EQ(layout.lines.size(), 4u);
    EXPECT_EQ(layout.lines[1].start, 4u);
    EXPECT_EQ(layout.lines[2].start, 5u);
    // This start equals the length of the text, so code that reads the character at a line's start
    // must check for the end first.
    EXPECT_EQ(layout.lines[3].start, 9u);
    // An empty text has no lines at all, unlike an empty line between two breaks, so
    // `lines.front()` needs a check before it.
    EXPECT_TRUE(lay("", 0).lines.empty());
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    TextSettings settings;
    settings.extents = {300, 120};
    const float size = bestFitSize(fox, settings, 10, 80);
    settings.fontSize = size;
    const TextLayout fitting = layoutText(fox, settings);
    EXPECT_LE(fitting.size.y, 120);
    EXPECT_FALSE(fitting.wordsBroken);
    // One size more must overflow the height, which shows that the search did not stop short of
    // the largest size that fits.
    settings.fontSize = size + 1;
    EXPECT_GT(layoutText(fox, settings).size.y, 120);
    // The given range bounds the answer at both ends: a short text stops at 40, and one far too
    // long gets 30 and nothing smaller.
    EXPECT_EQ(bestFitSize("Hi", settings, 10, 40), 40);
    EXPECT_EQ(bestFitSize(fox + fox + fox + fox, settings, 30, 40), 30);
}

TEST_F(TextLayoutTest, RichTextGivesColoursAndSizesAndLeavesOtherTagsAsText) {
    // Two parts are expected to stay as plain characters: `<b>`, which is not handled as a tag,
    // and the last `</size>`, whose opening tag is already closed.
    const auto chars = parseRichText("a<color=#FF000080>b<size=50>c</size></color>d<b>e</size>");
    std::string plain;
    for (const auto& c : chars) plain += static_cast<char>(c.character);
    EXPECT_EQ(plain, "abcd<b>e</size>");
    EXPECT_FALSE(chars[0].colour.has_value());
    // The last two hex digits are the alpha, 80 in hexadecimal being 128.
    EXPECT_EQ(chars[1].colour, Color32(255, 0, 0, 128));
    // A size tag inside a colour tag adds to it, so "c" carries both.
    EXPECT_EQ(chars[2].colour, Color32(255, 0, 0, 128));
    EXPECT_EQ(chars[2].size, 50.0f);
    EXPECT_FALSE(chars[3].colour.has_value());
    // Offsets count the tags too: "a" is byte 0 and the colour tag fills bytes 1 to 17, so "b" is
    // at 18.
    EXPECT_EQ(chars[1].source, 18u);
    // A tag whose value is not accepted, here a two-digit colour or a size of 0, stays in the text
    // as it was typed, and so does the closing tag that would have matched it.
    EXPECT_EQ(plainText("<color=#12>x</color>"), "<color=#12>x</color>");
    EXPECT_EQ(plainText("<size=0>x"), "<size=0>x");
    // A larger run makes its line taller.
    EXPECT_GT(lay("a<size=64>b</size>", 0).size.y, lay("ab", 0).size.y * 1.5f);
}

// A word in katakana stays whole, a number keeps its counter and a particle the word before it:
// ゴールドのプレゼントまで3分 (the gold gift in 3 minutes) starts lines only at ゴールドの,
// プレゼントまで and 3分, and ごほうび (a reward) is not cut after its honouring "ご" nor inside.
// A phrase wider than its line is cut, and said to be.
TEST_F(TextLayoutTest, AJapaneseLineStartsInsideNoWordNoPhraseAndNoNumberWithItsCounter) {
    const std::string text =
        "\u30b4\u30fc\u30eb\u30c9\u306e\u30d7\u30ec\u30bc\u30f3\u30c8\u307e\u30673\u5206";
    const std::vector<std::string> phraseStarts = {"\u30b4", "\u30d7", "3"};
    // The width of one full-width character serves as the unit, so the line widths below can be
    // given in characters.
    const float character = lay("\u65e5", 0).size.x;
    // Seven characters hold the longest phrase, and 14 is the length of the whole text (5 + 7 +
    // 2), so the range runs from the tightest line without a cut up to a single line.
    for (int across = 7; across <= 14; ++across) {
        const TextLayout layout = lay(text, character * static_cast<float>(across) + 1);
        EXPECT_FALSE(layout.wordsBroken) << across;
        // The first line starts where the text does, so only the later ones show where a break was
        // made.
        for (std::size_t i = 1; i < layout.lines.size(); ++i) {
            const std::string line = lineText(text, layout, i);
            EXPECT_TRUE(std::ranges::any_of(phraseStarts,
                                            [&](const std::string& word) { return line.starts_with(word); }))
                << across << " across: line " << i << " is " << line;
        }
    }
    EXPECT_TRUE(lay(text, character * 6 + 1).wordsBroken) << "プレゼントまで is seven wide";
    // 今日のごほうびが届いています！ (today's reward has come): 今日のごほうびが / 届いています！
    const std::string reward =
        "\u4eca\u65e5\u306e\u3054\u307b\u3046\u3073\u304c\u5c4a\u3044\u3066\u3044"
        "\u307e\u3059\uff01";
    // The two parts are 8 and 7 characters long. Each of these widths holds the first part but not
    // all 15 characters, and the one permitted break is before the second part.
    for (int across = 8; across <= 14; ++across) {
        const TextLayout layout = lay(reward, character * static_cast<float>(across) + 1);
        EXPECT_FALSE(layout.wordsBroken) << across;
        for (std::size_t i = 1; i < layout.lines.size(); ++i)
            EXPECT_TRUE(lineText(reward, layout, i).starts_with("\u5c4a"))
                << across << " across: line " << i << " is " << lineText(reward, layout, i);
    }
}

TEST_F(TextLayoutTest, NoJapaneseLineStartsWithASmallKanaTheSyllabicNOrAClosingMark) {
    // この日のミッションはありません / 「ゲーム」を、もう一度やりましょう。
    const std::vector<std::string> texts = {
        "\u3053\u306e\u65e5\u306e\u30df\u30c3\u30b7\u30e7\u30f3\u306f\u3042\u308a\u307e\u305b\u3093",
        "\u300c\u30b2\u30fc\u30e0\u300d\u3092\u3001\u3082\u3046\u4e00\u5ea6\u3084\u308a\u307e\u3057\u3087"
        "\u3046"
        "\u3002"};
    // These are ん, ン, ッ, ョ, ょ, ー, 」, 、 and 。, each of which occurs in at least one of the two
    // texts.
    const std::vector<std::string> neverFirst = {"\u3093", "\u30f3", "\u30c3", "\u30e7", "\u3087",
                                                 "\u30fc", "\u300d", "\u3001", "\u3002"};
    const float character = lay("\u65e5", 0).size.x;
    for (const std::string& text : texts)
        for (int across = 11; across <= 16;
             ++across) {  // the longest phrase, もう一度やりましょう。, and wider
            const TextLayout layout = lay(text, character * static_cast<float>(across) + 1);
            EXPECT_FALSE(layout.wordsBroken) << across;
            // At 15 characters and more the first text fits on one line and this loop has nothing
            // to check; the second, 18 long, still wraps.
            for (std::size_t i = 1; i < layout.lines.size(); ++i)
                for (const std::string& mark : neverFirst)
                    EXPECT_FALSE(lineText(text, layout, i).starts_with(mark))
                        << across << " across: line " << i << " is " << lineText(text, layout, i);
        }
}
