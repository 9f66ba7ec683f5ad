#include "foundation/json/GenericsJSONParser.hpp"

#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "foundation/text/NumberReader.hpp"
#include "foundation/text/Utf16.hpp"

namespace Tarnwick {
namespace {

using P = GenericsJSONParser;

bool isJsonWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isNumberUnit(char c) { return std::string_view("0123456789+-.eE").find(c) != std::string_view::npos; }

// Four units of a \u escape as a hexadecimal number; blanks around the digits are tolerated.
std::optional<char32_t> hexCode(std::string_view four) {
    auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!four.empty() && white(four.front())) four.remove_prefix(1);
    while (!four.empty() && white(four.back())) four.remove_suffix(1);
    unsigned value = 0;
    auto [end, error] = std::from_chars(four.data(), four.data() + four.size(), value, 16);
    if (four.empty() || error != std::errc{} || end != four.data() + four.size()) return std::nullopt;
    return static_cast<char32_t>(value);
}

/// One pass of the reader over a text, with its cursor and success flag.
class Reader {
public:
    explicit Reader(std::string_view json) : json_(json) {}
    bool success = true;

    JsonValue parseValue() {
        switch (lookAhead()) {
            case P::TOKEN_STRING:
                return parseString();
            case P::TOKEN_NUMBER:
                return parseNumber();
            case P::TOKEN_CURLY_OPEN:
                return nested(&Reader::parseObject);
            case P::TOKEN_SQUARED_OPEN:
                return nested(&Reader::parseArray);
            case P::TOKEN_TRUE:
                nextToken();
                return true;
            case P::TOKEN_FALSE:
                nextToken();
                return false;
            case P::TOKEN_NULL:
                nextToken();
                return nullptr;
            default:
                return fail();
        }
    }

private:
    JsonValue fail(JsonValue partial = {}) {
        success = false;
        return partial;
    }
    bool atEnd() const { return at_ >= json_.size(); }

    void eatWhitespace() {
        while (!atEnd() && isJsonWhite(json_[at_])) ++at_;
    }

    int lookAhead() {
        std::size_t saved = at_;
        int token = nextToken();
        at_ = saved;
        return token;
    }

    int nextToken() {
        eatWhitespace();
        if (atEnd()) return P::TOKEN_NONE;
        switch (char c = json_[at_++]) {
            case '{':
                return P::TOKEN_CURLY_OPEN;
            case '}':
                return P::TOKEN_CURLY_CLOSE;
            case '[':
                return P::TOKEN_SQUARED_OPEN;
            case ']':
                return P::TOKEN_SQUARED_CLOSE;
            case ',':
                return P::TOKEN_COMMA;
            case '"':
                return P::TOKEN_STRING;
            case ':':
                return P::TOKEN_COLON;
            default:
                if ((c >= '0' && c <= '9') || c == '-') return P::TOKEN_NUMBER;
        }
        --at_;
        return keyword();
    }

    // Keywords match as prefixes: "trueish" reads as true followed by ignored text.
    int keyword() {
        static constexpr std::pair<std::string_view, int> keywords[] = {
            {"false", P::TOKEN_FALSE}, {"true", P::TOKEN_TRUE}, {"null", P::TOKEN_NULL}};
        std::string_view rest = json_.substr(at_);
        for (auto [word, token] : keywords) {
            if (rest.starts_with(word)) {
                at_ += word.size();
                return token;
            }
        }
        return P::TOKEN_NONE;
    }

    JsonValue nested(JsonValue (Reader::*parse)()) {
        if (depth_ >= P::maxDepth) return fail();
        ++depth_;
        JsonValue value = (this->*parse)();
        --depth_;
        return value;
    }

    JsonValue parseObject() {
        JsonObject table;
        nextToken();
        for (;;) {
            int token = lookAhead();
            if (token == P::TOKEN_NONE) return fail();
            if (token == P::TOKEN_COMMA) {
                nextToken();
            } else if (token == P::TOKEN_CURLY_CLOSE) {
                nextToken();
                return table;
            } else if (!parseMember(table)) {
                return fail();
            }
        }
    }

    bool parseMember(JsonObject& table) {
        JsonValue name = parseString();
        if (!success || nextToken() != P::TOKEN_COLON) return false;
        JsonValue value = parseValue();
        if (!success) return false;
        table.set(name.asText(), std::move(value));
        return true;
    }

    JsonValue parseArray() {
        JsonArray list;
        nextToken();
        for (;;) {
            int token = lookAhead();
            if (token == P::TOKEN_NONE) return fail();
            if (token == P::TOKEN_COMMA || token == P::TOKEN_SQUARED_CLOSE) {
                nextToken();
                if (token == P::TOKEN_SQUARED_CLOSE) return list;
                continue;
            }
            list.push_back(parseValue());
            if (!success) return fail();
        }
    }

    // The opening unit is skipped whatever it is: a member name's quote is not checked.
    JsonValue parseString() {
        buffer_.clear();
        eatWhitespace();
        if (!atEnd()) Utf16::decodeUtf8(json_, at_);
        while (!atEnd()) {
            char c = json_[at_++];
            if (c == '"') return buffer_;
            if (c != '\\') {
                buffer_.push_back(c);
            } else if (atEnd()) {
                break;
            } else if (auto failed = escape(json_[at_++])) {
                return fail(std::move(*failed));
            }
        }
        return fail();
    }

    // Appends the escaped unit; on failure answers what the string read gives back.
    std::optional<JsonValue> escape(char c) {
        switch (c) {
            case '"':
            case '\\':
            case '/':
                buffer_.push_back(c);
                return std::nullopt;
            case 'b':
                buffer_.push_back('\b');
                return std::nullopt;
            case 'f':
                buffer_.push_back('\f');
                return std::nullopt;
            case 'n':
                buffer_.push_back('\n');
                return std::nullopt;
            case 'r':
                buffer_.push_back('\r');
                return std::nullopt;
            case 't':
                buffer_.push_back('\t');
                return std::nullopt;
            case 'u':
                return unicodeEscape();
            default:
                return std::nullopt;  // an unknown escape is dropped with its backslash
        }
    }

    std::optional<JsonValue> unicodeEscape() {
        if (json_.size() - at_ < 4) return JsonValue();
        auto code = hexCode(json_.substr(at_, 4));
        if (!code) return JsonValue("");
        at_ += 4;
        if (Utf16::isHighSurrogate(*code)) code = lowHalfAfter(*code);
        if (!code || Utf16::isLowSurrogate(*code)) return JsonValue();
        Utf16::appendUtf8(buffer_, *code);
        return std::nullopt;
    }

    // A high surrogate escape must be followed by the escape of its low half.
    std::optional<char32_t> lowHalfAfter(char32_t high) {
        if (json_.substr(at_, 2) != "\\u" || json_.size() - at_ < 6) return std::nullopt;
        auto low = hexCode(json_.substr(at_ + 2, 4));
        if (!low || !Utf16::isLowSurrogate(*low)) return std::nullopt;
        at_ += 6;
        return Utf16::joinSurrogates(high, *low);
    }

    JsonValue parseNumber() {
        eatWhitespace();
        std::size_t end = at_;
        while (end < json_.size() && isNumberUnit(json_[end])) ++end;
        auto number = NumberReader::readDouble(json_.substr(at_, end - at_), NumberStyles::json());
        at_ = end;
        return number ? JsonValue(*number) : fail(0.0);
    }

    std::string_view json_;
    std::size_t at_ = 0;
    int depth_ = 0;
    std::string buffer_;
};

/// Appends the JSON text of values to one buffer.
class Writer {
public:
    Writer() { out.reserve(P::BUILDER_CAPACITY); }
    std::string out;

    void value(const JsonValue& v) {
        switch (v.kind()) {
            case JsonValue::Kind::text:
                text(v.asText());
                break;
            case JsonValue::Kind::object:
                object(v.asObject());
                break;
            case JsonValue::Kind::array:
                array(v.asArray());
                break;
            case JsonValue::Kind::number:
                number(v.asNumber());
                break;
            case JsonValue::Kind::boolean:
                out += v.asBool() ? "true" : "false";
                break;
            case JsonValue::Kind::null:
                out += "null";
                break;
        }
    }

private:
    void object(const JsonObject& table) {
        out += '{';
        bool first = true;
        for (const auto& [name, member] : table) {
            if (!std::exchange(first, false)) out += ",\n";
            text(name);
            out += ':';
            value(member);
        }
        out += '}';
    }

    void array(const JsonArray& list) {
        out += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out += ",\n";
            value(list[i]);
        }
        out += ']';
    }

    // At most 15 significant digits, in exponent form where the general format chooses it.
    void number(double n) {
        if (std::isnan(n))
            out += "NaN";
        else if (std::isinf(n))
            out += n > 0 ? "Infinity" : "-Infinity";
        else
            finite(n);
    }

    void finite(double n) {
        char digits[32];
        auto end = std::to_chars(digits, digits + sizeof digits, n, std::chars_format::general, 15).ptr;
        for (char* c = digits; c != end; ++c) out += *c == 'e' ? 'E' : *c;
    }

    void text(std::string_view s) {
        out += '"';
        Utf16::forEachUnit(s, [this](char16_t unit) { codeUnit(unit); });
        out += '"';
    }

    void codeUnit(char16_t unit) {
        switch (unit) {
            case '"':
                out += "\\\"";
                return;
            case '\\':
                out += "\\\\";
                return;
            case '\b':
                out += "\\b";
                return;
            case '\f':
                out += "\\f";
                return;
            case '\n':
                out += "\\n";
                return;
            case '\r':
                out += "\\r";
                return;
            case '\t':
                out += "\\t";
                return;
            default:
                break;
        }
        if (unit >= 32 && unit <= 126)
            out += static_cast<char>(unit);
        else
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
    }
};

}  // namespace

JsonValue GenericsJSONParser::JsonDecode(std::string_view json, bool& success) {
    Reader reader(json);
    JsonValue value = reader.parseValue();
    success = reader.success;
    return value;
}

JsonValue GenericsJSONParser::JsonDecode(std::string_view json) {
    bool success = true;
    return JsonDecode(json, success);
}

std::string GenericsJSONParser::JsonEncode(const JsonValue& value) {
    Writer writer;
    writer.value(value);
    return std::move(writer.out);
}

}  // namespace Tarnwick
