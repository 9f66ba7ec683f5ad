/*
 * Turns the text of one content file into a tree of nodes in a single pass, without a separate
 * token step. Starting from parseDocument, value looks at one character and hands over to the
 * reader for that kind, and objects and arrays call value again for what they hold. Finished texts
 * and lists go into the arena, which leaves with the root node in the Document, so a parser serves
 * one text only. The first error ends the parse as a ContentError with its place.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <deque>
#include <iterator>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/Node.hpp"
#include "engine/values/Utf8.hpp"

namespace engine {

namespace {

/// Reads one content file: JSON, plus comments and trailing commas, keeping every value's place.
class ContentParser {
public:
    ContentParser(std::string_view text, const char* file, int maxDepth)
        : text_(text), file_(file), maxDepth_(maxDepth), memory_(firstBlock(text)) {}

    Document parseDocument() {
        // Set directly instead of through advance, so that the first visible character is still in
        // column 1.
        if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;  // a byte order mark is not a value
        skipSpace();
        // Depth counts the containers around a value, so the outermost object or array is at depth
        // 1.
        const Node root = value(0);
        skipSpace();
        if (pos_ < text_.size()) fail("unexpected text after the value");
        return {root, std::move(memory_)};
    }

private:
    // The nodes, their lists and texts take two or three times the bytes of the file, which is mostly
    // keys and short values: most files fit in one block.
    static std::size_t firstBlock(std::string_view text) {
        // A file of 200 bytes gets 1024 bytes, one of 5000 bytes gets 15000.
        return std::max<std::size_t>(1024, 3 * text.size());
    }

    SourcePlace here() const { return {file_, line_, column_}; }
    [[noreturn]] void fail(const std::string& message) const { throw ContentError(here(), message); }
    bool atEnd() const { return pos_ >= text_.size(); }
    // The end reads as '\0', which matches no syntax character, so most callers need no check of
    // their own. A zero byte in the file looks the same; where the difference matters, atEnd
    // decides.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    // Apart from the byte order mark, every move goes through here, which keeps line and column in
    // step with the position. It does not check for the end: callers must have seen a character
    // first.
    void advance() {
        const char c = text_[pos_++];
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column_;  // columns count characters, not the continuation bytes of UTF-8
        }
    }

    void expect(char c, const char* what) {
        if (peek() != c) fail(std::string("expected ") + what);
        advance();
    }

    void skipSpace() {
        for (;;) {
            const char c = peek();
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                advance();
            else if (text_.substr(pos_).starts_with("//"))
                skipLineComment();
            else if (text_.substr(pos_).starts_with("/*"))
                skipBlockComment();
            else
                return;
        }
    }

    void skipLineComment() {
        while (!atEnd() && peek() != '\n') advance();
    }

    void skipBlockComment() {
        const SourcePlace start = here();
        advance();
        advance();
        while (!atEnd() && !text_.substr(pos_).starts_with("*/")) advance();
        if (atEnd()) throw ContentError(start, "comment is not closed");
        advance();
        advance();
    }

    Node value(int depth) {
        if (atEnd()) fail("expected a value, found the end of the file");
        switch (peek()) {
            case '{':
                return object(depth + 1);
            case '[':
                return array(depth + 1);
            case '"': {
                // The place is taken before string() moves on, so that it is that of the opening
                // quote.
                const SourcePlace place = here();
                return Node::text(string(), place);
            }
            case 't':
                return literal("true", Node::boolean(true, here()));
            case 'f':
                return literal("false", Node::boolean(false, here()));
            case 'n':
                return literal("null", Node::null(here()));
            default:
                // Only a better message for words such as True or a text without quotes; number()
                // would refuse them too. The cast is needed because isalpha is undefined for
                // negative values.
                if (std::isalpha(static_cast<unsigned char>(peek()))) fail("unknown word; texts need quotes");
                return number();
        }
    }

    void enter(int depth) const {
        // Bounds the recursion as well as the nesting: with a limit of 2, [[1]] passes and [[[1]]]
        // fails at its third bracket.
        if (depth > maxDepth_) fail("nested deeper than " + std::to_string(maxDepth_) + " levels");
    }

    // An object's members and an array's items gather in a list kept for their depth, then are
    // copied into the document's memory, in a list of their own size.
    Node object(int depth) {
        enter(depth);
        const SourcePlace place = here();
        auto& members = scratchAt(scratch().members, depth);
        // An earlier parse on this thread that threw may have left members behind.
        members.clear();
        advance();
        skipSpace();
        // An empty object skips the loop. After a trailing comma separator returns false and the
        // closing brace is read below; any other character there means that a comma or brace is
        // lacking.
        while (peek() != '}') {
            member(members, depth);
            if (!separator('}')) break;
        }
        expect('}', "',' or '}'");
        return Node::object(movedOut(members), place);
    }

    void member(std::vector<Node::Member>& members, int depth) {
        if (peek() != '"') fail("expected a key in quotes or '}'");
        const SourcePlace keyPlace = here();
        const std::string_view key = string();
        for (const auto& member : members)
            if (member.first == key)
                throw ContentError(keyPlace, "key \"" + std::string(key) + "\" is given twice");
        skipSpace();
        expect(':', "':' after the key");
        skipSpace();
        // The value is parsed in full before the member is added. Containers inside it gather in
        // the lists of deeper levels, so this one is not disturbed.
        members.emplace_back(key, value(depth));
    }

    Node array(int depth) {
        enter(depth);
        const SourcePlace place = here();
        auto& items = scratchAt(scratch().items, depth);
        items.clear();
        advance();
        skipSpace();
        while (peek() != ']') {
            items.push_back(value(depth));
            if (!separator(']')) break;
        }
        expect(']', "',' or ']'");
        return Node::array(movedOut(items), place);
    }

    struct Scratch {
        // Deques: a deeper level added while a shallower one is being filled leaves it in place.
        std::deque<std::vector<Node::Member>> members;
        std::deque<std::vector<Node>> items;
        std::string text;  // a text with escapes, as it is decoded
    };
    // Kept by the thread over every document it parses; parsing never starts another parse.
    static Scratch& scratch() {
        thread_local Scratch kept;
        return kept;
    }
    // Adds empty lists until the depth is a valid index. Siblings at one depth use the same list
    // in turn, each copying its entries out before the next begins.
    template <class List>
    static List& scratchAt(std::deque<List>& lists, int depth) {
        while (lists.size() <= static_cast<std::size_t>(depth)) lists.emplace_back();
        return lists[static_cast<std::size_t>(depth)];
    }
    template <class T>
    std::span<const T> movedOut(std::vector<T>& gathered) {
        T* out = memory_.allocateArray<T>(gathered.size());
        std::uninitialized_copy(gathered.begin(), gathered.end(), out);
        const std::span<const T> list(out, gathered.size());
        // Clearing keeps the vector's capacity, so later lists at this depth seldom need to
        // allocate.
        gathered.clear();
        return list;
    }

    /// After an entry: true when another may follow (a comma was read; it may be a trailing one).
    bool separator(char close) {
        skipSpace();
        if (peek() != ',') return false;
        advance();
        skipSpace();
        // For [1,] this sees the bracket and ends the list. For [1,,2] it returns true, and value
        // then fails on the second comma.
        return peek() != close;
    }

    Node literal(std::string_view word, Node node) {
        // Only the start is compared: "trueish" passes here, and the leftover "ish" fails as soon
        // as the caller looks for a comma, a closing bracket or the end.
        if (!text_.substr(pos_).starts_with(word)) fail("unknown word; texts need quotes");
        for (std::size_t i = 0; i < word.size(); ++i) advance();
        return node;
    }

    Node number() {
        const SourcePlace place = here();
        const std::size_t start = pos_;
        // The JSON grammar is checked first, because from_chars follows its own rules and would
        // also take forms such as "inf" and "nan". It then gets exactly the characters stepped
        // over; 1e999 fits no double and is reported at the number's start.
        const bool integer = scanNumber();
        double result = 0;
        const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, result);
        if (error != std::errc()) throw ContentError(place, "number out of range");
        return Node::number(result, place, integer);
    }

    /// Steps over a number as JSON writes it; true when it has neither a fraction nor an exponent.
    bool scanNumber() {
        if (peek() == '-') advance();
        if (!isDigit(peek())) fail("unexpected character; texts need quotes");
        // A leading zero stands alone: in 012 the number ends after the 0, and the 12 left over is
        // an error for the caller.
        if (peek() == '0')
            advance();
        else
            digits();
        const bool fraction = peek() == '.';
        if (fraction) {
            advance();
            requireDigits("expected a digit after '.'");
        }
        const bool exponent = peek() == 'e' || peek() == 'E';
        if (exponent) {
            advance();
            if (peek() == '+' || peek() == '-') advance();
            requireDigits("expected a digit in the exponent");
        }
        // The spelling decides, not the value: 1.0 and 1e3 do not count as integers.
        return !fraction && !exponent;
    }

    void requireDigits(const char* message) {
        if (!isDigit(peek())) fail(message);
        digits();
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    void digits() {
        while (isDigit(peek())) advance();
    }

    /// A text in quotes, held in the document's memory.
    std::string_view string() {
        advance();
        const std::size_t start = pos_;
        // Up to an escape the text is the file's bytes as they stand.
        for (;;) {
            if (atEnd()) fail("text is not closed");
            const char c = peek();
            if (c == '"') {
                const std::string_view out = memory_.text(text_.substr(start, pos_ - start));
                advance();
                return out;
            }
            // Without the cast, bytes of UTF-8 characters would be negative where char is signed,
            // and would be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) fail("line break or control character inside a text");
            if (c == '\\') break;
            advance();
        }
        // Reached only at the first backslash. What was read so far is copied over, and the second
        // loop goes on from there, decoding as it goes. The buffer is shared by all texts of the
        // thread, so the result must move to the arena before the next text is read.
        std::string& out = scratch().text;
        out.assign(text_.substr(start, pos_ - start));
        for (;;) {
            if (atEnd()) fail("text is not closed");
            const char c = peek();
            if (c == '"') break;
            if (static_cast<unsigned char>(c) < 0x20) fail("line break or control character inside a text");
            if (c == '\\')
                escape(out);
            else {
                out += c;
                advance();
            }
        }
        advance();
        return memory_.text(out);
    }

    void escape(std::string& out) {
        advance();
        const char c = peek();
        if (atEnd()) fail("text is not closed");
        // The two strings run in parallel: 'n' is at index 5 of the first, and the line feed at
        // index 5 of the second.
        static constexpr std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
        if (const auto at = from.find(c); at != std::string_view::npos) {
            out += to[at];
            advance();
        } else if (c == 'u') {
            advance();
            appendUtf8(out, codePoint());
        } else {
            fail("unknown escape in a text");
        }
    }

    char32_t codePoint() {
        const char32_t first = hex4();
        if (first >= 0xDC00 && first <= 0xDFFF) fail("lone low surrogate in a \\u escape");
        if (first < 0xD800 || first > 0xDBFF) return first;
        if (!text_.substr(pos_).starts_with("\\u")) fail("high surrogate without its low half");
        advance();
        advance();
        const char32_t second = hex4();
        if (second < 0xDC00 || second > 0xDFFF) fail("high surrogate without its low half");
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

    char32_t hex4() {
        char32_t result = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            const auto digit = std::string_view("0123456789abcdef").find(static_cast<char>(c | 0x20));
            if (atEnd() || digit == std::string_view::npos) fail("expected four hex digits after \\u");
            // The highest digit comes first: 00e9 goes through 0, 0 and 14 to 233.
            result = result * 16 + static_cast<char32_t>(digit);
            advance();
        }
        return result;
    }

    std::string_view text_;
    // Null for a text without a file name. The pointer goes into every place, and so into the
    // nodes, and must outlive them.
    const char* file_;
    int maxDepth_;
    NodeArena memory_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
};

}  // namespace

Document parseContent(std::string_view text, std::string_view fileName, int maxDepth) {
    return ContentParser(text, fileName.empty() ? nullptr : sourceFile(fileName), maxDepth).parseDocument();
}

}  // namespace engine
