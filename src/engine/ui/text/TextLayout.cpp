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
    Font::Choice choice;
    std::uint32_t glyph = 0;
    float size = 0;
    float advance = 0;
    std::uint8_t level = 0;
    bool breakBefore = false;
    bool space = false;
};

/// A line before it is placed: items of one paragraph, in logical order.
struct PendingLine {
    std::vector<Item> items;
    std::uint32_t start = 0;
    float width = 0;  // without trailing spaces
};

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0x200B; }

float widthOf(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
    float width = 0, trailing = 0;
    for (std::size_t i = begin; i < end; ++i) {
        width += items[i].advance;
        trailing = items[i].space ? trailing + items[i].advance : 0;
    }
    return width - trailing;
}

class Builder {
public:
    Builder(std::string_view text, const TextSettings& settings)
        : text_(text), settings_(settings), font_(settings.font ? *settings.font : Font::interfaceFont()) {}

    TextLayout run() {
        const std::vector<StyledCharacter> chars = parseRichText(text_, settings_.richText);
        std::size_t begin = 0;
        for (std::size_t i = 0; i <= chars.size(); ++i) {
            if (i < chars.size() && chars[i].character != '\n') continue;
            const std::uint32_t start = begin < chars.size() ? chars[begin].source
                                        : i > 0              ? chars[i - 1].source + 1
                                                             : 0;
            paragraph(std::vector<StyledCharacter>(chars.begin() + begin, chars.begin() + i), start);
            begin = i + 1;
        }
        if (chars.empty()) pending_.clear();
        place();
        return std::move(out_);
    }

private:
    void paragraph(std::vector<StyledCharacter> chars, std::uint32_t start) {
        std::u32string logical;
        for (const StyledCharacter& c : chars) logical += c.character;
        // Text already in display order (joined forms, no letters to join) is drawn as it stands.
        const bool rightToLeft = hasRightToLeft(logical);
        std::vector<Item> items = measure(shape(std::move(chars)), rightToLeft);
        breakLines(items, start);
    }

    /// Arabic letters joined, each character keeping the styles of the one it came from.
    std::vector<StyledCharacter> shape(std::vector<StyledCharacter> chars) {
        std::u32string logical;
        for (const StyledCharacter& c : chars) logical += c.character;
        std::vector<std::size_t> sources;
        const std::u32string joined = shapeArabicLetters(logical, sources);
        std::vector<StyledCharacter> out;
        for (std::size_t i = 0; i < joined.size(); ++i) {
            StyledCharacter c = chars[sources[i]];
            c.character = joined[i];
            out.push_back(c);
        }
        return out;
    }

    std::vector<Item> measure(const std::vector<StyledCharacter>& chars, bool rightToLeft) {
        std::u32string paragraph;
        for (const StyledCharacter& c : chars) paragraph += c.character;
        const std::vector<std::uint8_t> levels =
            rightToLeft ? bidiLevels(paragraph) : std::vector<std::uint8_t>(paragraph.size(), 0);
        const std::vector<bool> breaks = lineBreakOpportunities(paragraph);
        std::vector<Item> items(chars.size());
        for (std::size_t i = 0; i < chars.size(); ++i) {
            Item& item = items[i];
            item.styled = chars[i];
            item.level = levels[i];
            item.breakBefore = breaks[i];
            item.space = isSpace(chars[i].character);
            item.size = chars[i].size ? *chars[i].size * settings_.richSizeScale : settings_.fontSize;
            item.choice =
                font_.faceFor(item.level % 2 ? mirroredCharacter(chars[i].character) : chars[i].character);
            if (!item.choice.face) continue;
            item.glyph = item.choice.face->glyphIndex(item.choice.character);
            item.advance = item.choice.face->advance(item.glyph) * item.size;
            if (i > 0 && items[i - 1].choice.face == item.choice.face && item.level % 2 == 0)
                items[i - 1].advance += item.choice.face->kerning(items[i - 1].glyph, item.glyph) * item.size;
        }
        return items;
    }

    /// Greedy breaking: a line ends at the last place the script allows before it grows wider
    /// than the rectangle; a word wider than a line of its own is cut where it overflows.
    void breakLines(const std::vector<Item>& items, std::uint32_t start) {
        const float limit = settings_.wrap && settings_.extents.x > 0 ? settings_.extents.x : 1e30f;
        std::size_t lineBegin = 0, lastBreak = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > lineBegin && items[i].breakBefore) lastBreak = i;
            if (i == lineBegin || widthOf(items, lineBegin, i + 1) <= limit) continue;
            const bool allowed = lastBreak > lineBegin;
            const std::size_t cut = allowed ? lastBreak : i;
            if (!allowed) out_.wordsBroken = true;
            addLine(items, lineBegin, cut, lineBegin == 0 ? start : items[lineBegin].styled.source);
            lineBegin = lastBreak = cut;
            i = cut - 1;  // the next line is measured from its own start
        }
        addLine(items, lineBegin, items.size(), lineBegin == 0 ? start : items[lineBegin].styled.source);
    }

    void addLine(const std::vector<Item>& items, std::size_t begin, std::size_t end, std::uint32_t start) {
        PendingLine& line = pending_.emplace_back();
        line.items.assign(items.begin() + static_cast<std::ptrdiff_t>(begin),
                          items.begin() + static_cast<std::ptrdiff_t>(end));
        line.start = start;
        line.width = widthOf(items, begin, end);
    }

    float lineSize(const PendingLine& line) const {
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
        return {primary->ascender(), primary->descender(),
                std::max(primary->lineHeight(), primary->ascender() - primary->descender())};
    }

    /// The heights of the lines shown: all, or those that fit when truncating.
    std::vector<float> lineHeights(const Metrics& m) const {
        std::vector<float> heights;
        float total = 0;
        for (const PendingLine& line : pending_) {
            const float height = lineSize(line) * m.lineHeight * settings_.lineSpacing;
            if (settings_.truncate && total + height > settings_.extents.y + 1e-3f) break;
            heights.push_back(height);
            total += height;
        }
        return heights;
    }

    float lineX(const PendingLine& line) const {
        const int column = static_cast<int>(settings_.alignment) % 3;
        return (settings_.extents.x - line.width) * static_cast<float>(column) * 0.5f;
    }

    float blockTop(float total) const {
        const int row = static_cast<int>(settings_.alignment) / 3;
        return row == 0 ? settings_.extents.y : row == 1 ? (settings_.extents.y + total) / 2 : total;
    }

    void place() {
        const Metrics m = metrics();
        const std::vector<float> heights = lineHeights(m);
        float total = 0;
        for (float h : heights) total += h;
        float top = blockTop(total);
        for (std::size_t i = 0; i < heights.size(); ++i) {
            const PendingLine& line = pending_[i];
            const float gap = m.lineHeight - (m.ascender - m.descender);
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
        std::vector<std::uint8_t> levels;
        for (const Item& item : line.items) levels.push_back(item.level);
        std::size_t shown = line.items.size();
        while (shown > 0 && line.items[shown - 1].space) --shown;
        for (std::size_t index : visualOrder(levels)) {
            if (index >= shown) continue;
            const Item& item = line.items[index];
            if (!item.space && item.choice.face)
                out_.glyphs.push_back({item.choice.face,
                                       item.glyph,
                                       item.size,
                                       {x, baseline},
                                       item.styled.colour,
                                       item.styled.source});
            x += item.advance;
        }
    }

    std::string_view text_;
    const TextSettings& settings_;
    const Font& font_;
    std::vector<PendingLine> pending_;
    TextLayout out_;
};

}  // namespace

TextLayout layoutText(std::string_view text, const TextSettings& settings) {
    return Builder(text, settings).run();
}

float bestFitSize(std::string_view text, TextSettings settings, int minSize, int maxSize) {
    const float base = settings.fontSize > 0 ? settings.fontSize : 1;
    auto fits = [&](int size) {
        settings.fontSize = static_cast<float>(size);
        settings.richSizeScale = static_cast<float>(size) / base;
        const TextLayout layout = layoutText(text, settings);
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
