/*
 * Lays text out as positioned glyphs, with y growing upwards from the bottom of the rectangle.
 * `Builder` parses the markup, splits the characters at newlines, and shapes, measures and breaks
 * each paragraph into pending lines. Lines are placed only after the last paragraph, because
 * vertical alignment needs the total height. The working lists belong to a workspace reused by
 * each thread, and `bestFitSize` repeats whole layouts to search for a size.
 */
#include "engine/ui/text/TextLayout.hpp"

#include <algorithm>
#include <string>

#include "engine/ui/text/Font.hpp"
#include "engine/ui/text/FontFace.hpp"
#include "engine/ui/text/RichText.hpp"
#include "engine/ui/text/RightToLeft.hpp"

namespace engine::ui {

namespace {

/// A character measured for layout.
struct Item {
    StyledCharacter styled;
    // The face may be null when no font has the character; the item then has no advance and draws
    // nothing.
    Font::Choice choice;
    std::uint32_t glyph = 0;
    float size = 0;
    // Includes the kerning towards the next item.
    float advance = 0;
    // The bidi level: odd runs right to left.
    std::uint8_t level = 0;
    bool breakBefore = false;
    bool space = false;
};

/// A line before it is placed: items of one paragraph, in logical order.
struct PendingLine {
    std::vector<Item> items;
    // Byte offset in the text as written, markup included.
    std::uint32_t start = 0;
    float width = 0;  // without trailing spaces
};

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0x200B; }

// Sums the advances and takes off the spaces at the end; any other character resets `trailing`.
// Advances 10, 10, 5, 5 with the last two spaces give 30 - 10 = 20. Leading spaces count.
float widthOf(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
    float width = 0, trailing = 0;
    for (std::size_t i = begin; i < end; ++i) {
        width += items[i].advance;
        trailing = items[i].space ? trailing + items[i].advance : 0;
    }
    return width - trailing;
}

/// The lists a layout works in, kept from text to text so that laying out allocates nothing once
/// they have room. Pending lines beyond `lines` are spare.
struct Workspace {
    std::vector<StyledCharacter> chars, paragraph, shaped;
    std::u32string logical, joined;
    std::vector<std::size_t> sources, order;
    std::vector<std::uint8_t> levels, lineLevels;
    std::vector<bool> breaks;
    std::vector<Item> items;
    std::vector<PendingLine> pending;
    std::size_t lines = 0;
    std::vector<float> heights;
};

class Builder {
public:
    // The settings are held by reference and must outlive the builder.
    Builder(std::string_view text, const TextSettings& settings, Workspace& work, TextLayout& out)
        : text_(text),
          settings_(settings),
          font_(settings.font ? *settings.font : Font::interfaceFont()),
          work_(work),
          out_(out) {}

    void run() {
        out_.glyphs.clear();
        out_.lines.clear();
        out_.size = {};
        out_.wordsBroken = false;
        work_.lines = 0;
        std::vector<StyledCharacter>& chars = work_.chars;
        parseRichText(text_, settings_.richText, chars);
        std::size_t begin = 0;
        // Runs one step past the end so that the last paragraph is handled too; "a\n" gives two
        // paragraphs, the second empty.
        for (std::size_t i = 0; i <= chars.size(); ++i) {
            if (i < chars.size() && chars[i].character != '\n') continue;
            // An empty paragraph at the end has no character to take an offset from, so it starts
            // one byte after the newline before it: 2 for "a\n".
            const std::uint32_t start = begin < chars.size() ? chars[begin].source
                                        : i > 0              ? chars[i - 1].source + 1
                                                             : 0;
            work_.paragraph.assign(chars.begin() + static_cast<std::ptrdiff_t>(begin),
                                   chars.begin() + static_cast<std::ptrdiff_t>(i));
            paragraph(start);
            begin = i + 1;
        }
        // The loop gives an empty text one blank line; dropping it leaves no lines and a height of
        // 0.
        if (chars.empty()) work_.lines = 0;
        place();
    }

private:
    std::span<const PendingLine> pending() const { return {work_.pending.data(), work_.lines}; }

    void paragraph(std::uint32_t start) {
        std::u32string& logical = work_.logical;
        logical.clear();
        for (const StyledCharacter& c : work_.paragraph) logical += c.character;
        // Text already in display order (joined forms, no letters to join) is drawn as it stands.
        const bool rightToLeft = hasRightToLeft(logical);
        // Must follow the test above: shaping yields presentation forms, which `hasRightToLeft`
        // does not count.
        shape();
        measure(rightToLeft);
        breakLines(work_.items, start);
    }

    /// Arabic letters joined, each character keeping the styles of the one it came from.
    void shape() {
        shapeArabicLetters(work_.logical, work_.joined, work_.sources);
        work_.shaped.clear();
        for (std::size_t i = 0; i < work_.joined.size(); ++i) {
            // A lam-alef ligature takes the styles and offset of its first letter; a style that
            // begins on the second is lost.
            StyledCharacter c = work_.paragraph[work_.sources[i]];
            c.character = work_.joined[i];
            work_.shaped.push_back(c);
        }
    }

    /// The shaped characters measured; `joined` holds their characters.
    void measure(bool rightToLeft) {
        const std::vector<StyledCharacter>& chars = work_.shaped;
        const std::u32string& paragraph = work_.joined;
        if (rightToLeft)
            bidiLevels(paragraph, work_.levels);
        else
            work_.levels.assign(paragraph.size(), 0);
        lineBreakOpportunities(paragraph, work_.breaks);
        std::vector<Item>& items = work_.items;
        items.clear();
        // Clearing first makes every item a fresh default, which the early `continue` below relies
        // on for a zero advance.
        items.resize(chars.size());
        for (std::size_t i = 0; i < chars.size(); ++i) {
            Item& item = items[i];
            item.styled = chars[i];
            item.level = work_.levels[i];
            item.breakBefore = work_.breaks[i];
            item.space = isSpace(chars[i].character);
            // `fontSize` is already the fitted size, so only sizes from markup are scaled.
            item.size = chars[i].size ? *chars[i].size * settings_.richSizeScale : settings_.fontSize;
            item.choice =
                font_.faceFor(item.level % 2 ? mirroredCharacter(chars[i].character) : chars[i].character);
            if (!item.choice.face) continue;
            item.glyph = item.choice.face->glyphIndex(item.choice.character);
            item.advance = item.choice.face->advance(item.glyph) * item.size;
            // Kerning is added to the item before, which moves this glyph when the line is drawn.
            // It needs a glyph index from the same face, and is left out for right-to-left items,
            // which do not follow their logical predecessor on the right.
            if (i > 0 && items[i - 1].choice.face == item.choice.face && item.level % 2 == 0)
                items[i - 1].advance += item.choice.face->kerning(items[i - 1].glyph, item.glyph) * item.size;
        }
    }

    /// Greedy breaking: a line ends at the last place the script allows before it grows wider
    /// than the rectangle; a word wider than a line of its own is cut where it overflows.
    void breakLines(const std::vector<Item>& items, std::uint32_t start) {
        // Without wrapping, or with a rectangle of no width, the limit is too large to matter.
        const float limit = settings_.wrap && settings_.extents.x > 0 ? settings_.extents.x : 1e30f;
        std::size_t lineBegin = 0, lastBreak = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > lineBegin && items[i].breakBefore) lastBreak = i;
            // The first item of a line is accepted whatever its width, so each line takes at least
            // one and the loop advances. With a limit of 50 and advances of 10, "aaa bbb"
            // overflows at the second b (60) and is cut at the last break, before the first b; the
            // line "aaa " has width 30.
            if (i == lineBegin || widthOf(items, lineBegin, i + 1) <= limit) continue;
            const bool allowed = lastBreak > lineBegin;
            const std::size_t cut = allowed ? lastBreak : i;
            if (!allowed) out_.wordsBroken = true;
            addLine(items, lineBegin, cut, lineBegin == 0 ? start : items[lineBegin].styled.source);
            lineBegin = lastBreak = cut;
            // The loop's increment brings `i` back to `cut`. As `cut` is greater than the line's
            // beginning, the subtraction cannot wrap below zero.
            i = cut - 1;  // the next line is measured from its own start
        }
        // Also adds the blank line of an empty paragraph, which is why the start comes from the
        // caller and not from an item.
        addLine(items, lineBegin, items.size(), lineBegin == 0 ? start : items[lineBegin].styled.source);
    }

    void addLine(const std::vector<Item>& items, std::size_t begin, std::size_t end, std::uint32_t start) {
        // Takes a spare line if there is one, so its item list keeps its room.
        if (work_.lines == work_.pending.size()) work_.pending.emplace_back();
        PendingLine& line = work_.pending[work_.lines++];
        line.items.assign(items.begin() + static_cast<std::ptrdiff_t>(begin),
                          items.begin() + static_cast<std::ptrdiff_t>(end));
        line.start = start;
        line.width = widthOf(items, begin, end);
    }

    float lineSize(const PendingLine& line) const {
        // Only a blank line falls back on the text's own size: a line wholly in `<size=10>` is
        // sized 10 even if `fontSize` is 32.
        float size = line.items.empty() ? settings_.fontSize : 0;
        for (const Item& item : line.items) size = std::max(size, item.size);
        return size;
    }

    /// The primary face's line metrics, in ems.
    struct Metrics {
        float ascender = 0.8f, descender = -0.2f, lineHeight = 1.2f;
    };
    Metrics metrics() const {
        const FontFace* primary = font_.primaryFace();
        if (!primary) return {};
        // The line height is raised to at least the ascender-to-descender span, so the gap
        // computed in `place` is not negative.
        return {primary->ascender(), primary->descender(),
                std::max(primary->lineHeight(), primary->ascender() - primary->descender())};
    }

    /// The heights of the lines shown: all, or those that fit when truncating.
    void lineHeights(const Metrics& m, std::vector<float>& heights) const {
        heights.clear();
        float total = 0;
        for (const PendingLine& line : pending()) {
            const float height = lineSize(line) * m.lineHeight * settings_.lineSpacing;
            // Stops at the first line that does not fit, even if a smaller one follows; the
            // tolerance absorbs rounding in the sum.
            if (settings_.truncate && total + height > settings_.extents.y + 1e-3f) break;
            heights.push_back(height);
            total += height;
        }
    }

    float lineX(const PendingLine& line) const {
        // Relies on the anchors being numbered row by row in threes. A line of 60 in a width of
        // 100 starts at 0, 20 or 40 for columns 0, 1 and 2.
        const int column = static_cast<int>(settings_.alignment) % 3;
        return (settings_.extents.x - line.width) * static_cast<float>(column) * 0.5f;
    }

    float blockTop(float total) const {
        const int row = static_cast<int>(settings_.alignment) / 3;
        // In a height of 100, a block of 40 has its top at 100, 70 or 40 for rows 0, 1 and 2; the
        // last puts its bottom at 0.
        return row == 0 ? settings_.extents.y : row == 1 ? (settings_.extents.y + total) / 2 : total;
    }

    void place() {
        const Metrics m = metrics();
        std::vector<float>& heights = work_.heights;
        lineHeights(m, heights);
        float total = 0;
        for (float h : heights) total += h;
        float top = blockTop(total);
        for (std::size_t i = 0; i < heights.size(); ++i) {
            const PendingLine& line = work_.pending[i];
            const float gap = m.lineHeight - (m.ascender - m.descender);
            // Half the gap goes above the ascender. With the default metrics the gap is 0.2 em, so
            // at size 20 the baseline lies 18 below the top. Line spacing changes the step to the
            // next line, not this offset.
            emit(line, lineX(line), top - lineSize(line) * (m.ascender + gap / 2));
            out_.lines.push_back({line.start, top, heights[i], line.width});
            out_.size.x = std::max(out_.size.x, line.width);
            top -= heights[i];
        }
        out_.size.y = total;
    }

    /// The glyphs of a line, left to right as they show. Spaces at its logical end take no room,
    /// on whichever side they would show.
    void emit(const PendingLine& line, float x, float baseline) {
        std::vector<std::uint8_t>& levels = work_.lineLevels;
        levels.clear();
        // Levels cover the trailing spaces too, so that positions in the visual order match
        // indices into `items`; the loop then skips those at or beyond `shown`.
        for (const Item& item : line.items) levels.push_back(item.level);
        std::size_t shown = line.items.size();
        while (shown > 0 && line.items[shown - 1].space) --shown;
        visualOrder(levels, work_.order);
        for (std::size_t index : work_.order) {
            if (index >= shown) continue;
            const Item& item = line.items[index];
            if (!item.space && item.choice.face)
                out_.glyphs.push_back({item.choice.face,
                                       item.glyph,
                                       item.size,
                                       {x, baseline},
                                       item.styled.colour,
                                       item.styled.source});
            // Spaces within the line and items without a face reach this too, so a space still
            // moves the pen.
            x += item.advance;
        }
    }

    std::string_view text_;
    const TextSettings& settings_;
    const Font& font_;
    Workspace& work_;
    TextLayout& out_;
};

}  // namespace

TextLayout layoutText(std::string_view text, const TextSettings& settings) {
    TextLayout out;
    layoutText(text, settings, out);
    return out;
}

void layoutText(std::string_view text, const TextSettings& settings, TextLayout& out) {
    // One workspace for each thread; a layout begun inside another (a font that lays text out as
    // it loads) gets a fresh one.
    thread_local Workspace shared;
    thread_local bool busy = false;
    // The shared lists are in the middle of use by the outer layout, which would lose its
    // contents.
    if (busy) {
        Workspace own;
        Builder(text, settings, own, out).run();
        return;
    }
    busy = true;
    // Clears the flag on every way out, an exception included; otherwise later layouts on this
    // thread would keep building workspaces of their own.
    struct Release {
        ~Release() { busy = false; }
    } release;
    Builder(text, settings, shared, out).run();
}

// Binary search for the largest size that fits, assuming that if one size fits, smaller ones do
// too. From 10 to 40 it tries 25 first, then 33 or 17. `minSize` is returned when nothing fits or
// the range is empty.
float bestFitSize(std::string_view text, TextSettings settings, int minSize, int maxSize) {
    // Kept apart because `fits` overwrites `settings.fontSize` at each try, while the markup scale
    // must stay relative to the original size.
    const float base = settings.fontSize > 0 ? settings.fontSize : 1;
    auto fits = [&](int size) {
        settings.fontSize = static_cast<float>(size);
        settings.richSizeScale = static_cast<float>(size) / base;
        thread_local TextLayout layout;
        layoutText(text, settings, layout);
        // When wrapping, width needs no test of its own: a line grows too wide only through a word
        // that has to be cut, which `wordsBroken` reports.
        return !layout.wordsBroken && layout.size.y <= settings.extents.y + 1e-3f &&
               (settings.wrap || layout.size.x <= settings.extents.x + 1e-3f);
    };
    int low = minSize, high = maxSize, best = minSize;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (fits(middle))
            best = middle, low = middle + 1;
        else
            high = middle - 1;
    }
    return static_cast<float>(best);
}

}  // namespace engine::ui
