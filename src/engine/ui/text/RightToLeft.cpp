#include "engine/ui/text/RightToLeft.hpp"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>

#include "engine/values/Utf8.hpp"

namespace engine::ui {

namespace {
void toUtf16(std::u32string_view text, std::u16string& out) {
    out.clear();
    for (char32_t c : text) {
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
}

std::u16string toUtf16(std::u32string_view text) {
    std::u16string out;
    toUtf16(text, out);
    return out;
}

std::u32string fromUtf16(std::u16string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
            out += static_cast<char32_t>(0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

const UChar* icu(const std::u16string& text) { return reinterpret_cast<const UChar*>(text.data()); }
UChar* icu(std::u16string& text) { return reinterpret_cast<UChar*>(text.data()); }
int32_t length(const std::u16string& text) { return static_cast<int32_t>(text.size()); }

/// Arabic shaping of UTF-16 text with the given options; the text unchanged when ICU refuses.
std::u16string shaped(const std::u16string& text, uint32_t options) {
    UErrorCode error = U_ZERO_ERROR;
    const int32_t needed = u_shapeArabic(icu(text), length(text), nullptr, 0, options, &error);
    if (error != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(error)) return text;
    std::u16string out(static_cast<std::size_t>(needed), u'\0');
    error = U_ZERO_ERROR;
    u_shapeArabic(icu(text), length(text), icu(out), needed, options, &error);
    return U_FAILURE(error) ? text : out;
}

bool isLamAlef(char32_t c) { return c >= 0xFEF5 && c <= 0xFEFC; }
bool isArabicLetterBlock(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF);
}
bool isPresentationForm(char32_t c) { return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF); }

struct BidiDeleter {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};
}  // namespace

bool hasRightToLeft(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        const UCharDirection d = u_charDirection(static_cast<UChar32>(c));
        return (d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC) && !isPresentationForm(c);
    });
}

std::u32string shapeArabicLetters(std::u32string_view logical, std::vector<std::size_t>& sources) {
    std::u32string out;
    shapeArabicLetters(logical, out, sources);
    return out;
}

void shapeArabicLetters(std::u32string_view logical, std::u32string& out, std::vector<std::size_t>& sources) {
    sources.clear();
    if (std::none_of(logical.begin(), logical.end(), isArabicLetterBlock)) {
        for (std::size_t i = 0; i < logical.size(); ++i) sources.push_back(i);
        out.assign(logical);
        return;
    }
    out = fromUtf16(shaped(toUtf16(logical), U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL));
    for (std::size_t i = 0, from = 0; i < out.size(); ++i) {
        sources.push_back(std::min(from, logical.size() - 1));
        from += isLamAlef(out[i]) && !isLamAlef(logical[std::min(from, logical.size() - 1)]) ? 2 : 1;
    }
}

std::vector<std::uint8_t> bidiLevels(std::u32string_view paragraph) {
    std::vector<std::uint8_t> levels;
    bidiLevels(paragraph, levels);
    return levels;
}

void bidiLevels(std::u32string_view paragraph, std::vector<std::uint8_t>& levels) {
    levels.assign(paragraph.size(), 0);
    const bool any = std::any_of(paragraph.begin(), paragraph.end(), [](char32_t c) {
        const UCharDirection d = u_charDirection(static_cast<UChar32>(c));
        return d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC;
    });
    if (!any) return;
    const std::u16string text = toUtf16(paragraph);
    UErrorCode error = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, BidiDeleter> bidi(ubidi_openSized(length(text), 0, &error));
    ubidi_setPara(bidi.get(), icu(text), length(text), UBIDI_DEFAULT_LTR, nullptr, &error);
    if (U_FAILURE(error)) return;
    for (std::size_t i = 0, unit = 0; i < paragraph.size(); ++i) {
        levels[i] = ubidi_getLevelAt(bidi.get(), static_cast<int32_t>(unit));
        unit += paragraph[i] >= 0x10000 ? 2 : 1;
    }
}

std::vector<std::size_t> visualOrder(std::span<const std::uint8_t> levels) {
    std::vector<std::size_t> order;
    visualOrder(levels, order);
    return order;
}

// Reverses, from the highest level down to the lowest odd one, every run at that level or above.
void visualOrder(std::span<const std::uint8_t> levels, std::vector<std::size_t>& order) {
    order.resize(levels.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (levels.empty()) return;
    const std::uint8_t highest = *std::max_element(levels.begin(), levels.end());
    std::uint8_t lowestOdd = 255;
    for (std::uint8_t level : levels)
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (std::size_t start = 0; start < order.size();) {
            if (levels[order[start]] < level) {
                ++start;
                continue;
            }
            std::size_t end = start;
            while (end < order.size() && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(start),
                         order.begin() + static_cast<std::ptrdiff_t>(end));
            start = end;
        }
    }
}

char32_t mirroredCharacter(char32_t character) {
    return static_cast<char32_t>(u_charMirror(static_cast<UChar32>(character)));
}

namespace {
// The katakana with the long vowel mark, full and half width; not the middle dot, which parts
// words.
bool isKatakana(char32_t c) {
    return (c >= U'\u30a1' && c <= U'\u30fa') || c == U'\u30fc' || (c >= U'\uff66' && c <= U'\uff9f');
}
bool isDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'\uff10' && c <= U'\uff19'); }
// Kana, ideographs and the full-width forms; not the marks and spaces of Japanese punctuation.
bool isJapanese(char32_t c) {
    return (c >= U'\u3040' && c <= U'\u9fff') || (c >= U'\uff00' && c <= U'\uffef');
}
bool isHiragana(char32_t c) { return c >= U'\u3041' && c <= U'\u309f'; }
// The particles after which a phrase of Japanese ends.
bool isParticle(std::u32string_view word) {
    static constexpr std::u32string_view particles[] = {U"は", U"が", U"を", U"に",   U"で",   U"と",  U"の",
                                                        U"も", U"へ", U"や", U"から", U"まで", U"より"};
    return std::find(std::begin(particles), std::end(particles), word) != std::end(particles);
}

// The text in UTF-16 for the library's iterators, and for each of its units the character it is
// part of (one past the last for the end).
void toUnits(std::u32string_view text, std::u16string& units, std::vector<std::size_t>& charAt) {
    toUtf16(text, units);
    charAt.assign(units.size() + 1, text.size());
    for (std::size_t i = 0, unit = 0; i < text.size(); ++i) {
        charAt[unit] = i;
        unit += text[i] >= 0x10000 ? 2 : 1;
    }
}
}  // namespace

void japanesePhraseStarts(std::u32string_view text, std::vector<bool>& starts) {
    starts.assign(text.size(), true);
    if (std::none_of(text.begin(), text.end(), isJapanese)) return;
    thread_local std::u16string units;
    thread_local std::vector<std::size_t> charAt;
    toUnits(text, units, charAt);
    UErrorCode error = U_ZERO_ERROR;
    UBreakIterator* words = ubrk_open(UBRK_WORD, "ja", icu(units), length(units), &error);
    if (U_FAILURE(error)) return;
    // Between two characters of Japanese only the start of a word of the dictionary begins a
    // phrase, and a word in hiragana alone only after a particle: otherwise it ends the word
    // before it (an inflection, "ほうび" after the "ご" that honours it).
    std::size_t word = 0, last = 0;
    for (int32_t at = ubrk_next(words); at != UBRK_DONE; at = ubrk_next(words)) {
        const std::size_t end = charAt[static_cast<std::size_t>(at)];
        for (std::size_t i = word + 1; i < end; ++i)
            starts[i] = !isJapanese(text[i - 1]) || !isJapanese(text[i]);
        const std::u32string_view here = text.substr(word, end - word);
        if (word > 0 && isJapanese(text[word - 1]) && std::all_of(here.begin(), here.end(), isHiragana) &&
            !isParticle(text.substr(last, word - last)))
            starts[word] = false;
        last = word;
        word = end;
    }
    ubrk_close(words);
}

std::vector<bool> lineBreakOpportunities(std::u32string_view text) {
    std::vector<bool> breaks;
    lineBreakOpportunities(text, breaks);
    return breaks;
}

void lineBreakOpportunities(std::u32string_view text, std::vector<bool>& breaks) {
    breaks.assign(text.size(), false);
    thread_local std::u16string units;
    thread_local std::vector<std::size_t> charAt;
    toUnits(text, units, charAt);
    UErrorCode error = U_ZERO_ERROR;
    UBreakIterator* lines = ubrk_open(UBRK_LINE, "", icu(units), length(units), &error);
    if (U_FAILURE(error)) return;
    for (int32_t at = ubrk_first(lines); at != UBRK_DONE; at = ubrk_next(lines))
        if (static_cast<std::size_t>(at) < units.size()) breaks[charAt[static_cast<std::size_t>(at)]] = true;
    ubrk_close(lines);
    // The breaker keeps small kana, the long vowel mark and closing marks off the start of a line;
    // Japanese typesetting keeps the syllabic n there too. A word in katakana is one word, as a
    // reader takes it ("ゴールド" is not "ゴール" and "ド"), and a number keeps the counter after
    // it ("3分"): a line starts inside neither, nor inside a phrase ("ごほう" / "び"). One wider
    // than its line is cut all the same, and the layout says so.
    thread_local std::vector<bool> phrases;
    japanesePhraseStarts(text, phrases);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == U'\u3093' || text[i] == U'\u30f3' || !phrases[i] ||
            (i > 0 && ((isKatakana(text[i - 1]) && isKatakana(text[i])) ||
                       (isDigit(text[i - 1]) && isJapanese(text[i])))))
            breaks[i] = false;
}

std::string shapeRightToLeft(std::string_view logical) {
    const std::u16string text =
        shaped(toUtf16(toUtf32(logical)), U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL |
                                              U_SHAPE_DIGITS_EN2AN | U_SHAPE_DIGIT_TYPE_AN);
    UErrorCode error = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, BidiDeleter> bidi(ubidi_openSized(length(text), 0, &error));
    ubidi_setPara(bidi.get(), icu(text), length(text), UBIDI_RTL, nullptr, &error);
    std::u16string visual(text.size(), u'\0');
    ubidi_writeReordered(bidi.get(), icu(visual), length(visual), 0, &error);  // no mirroring
    if (U_FAILURE(error)) return std::string(logical);
    std::string out;
    for (char32_t c : fromUtf16(visual)) appendUtf8(out, c);
    return out;
}

}  // namespace engine::ui
