/*
 * Checks the JSON reader and writer through their public calls, mostly with tables of text and
 * expected value. The reading tests go through decode(), which returns the parsed value and, on
 * request, the success flag, so a failed parse can be checked for both. The writing tests compare
 * exact text, and two of them feed the output back to the reader.
 */
#include "foundation/json/GenericsJSONParser.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick {
namespace {

JsonValue decode(std::string_view text, bool* ok = nullptr) {
    // Starts false, so a test that expects success needs the parser to set it.
    bool success = false;
    JsonValue value = GenericsJSONParser::JsonDecode(text, success);
    if (ok) *ok = success;
    return value;
}

JsonArray numbers(std::initializer_list<double> values) {
    JsonArray list;
    for (double v : values) list.emplace_back(v);
    return list;
}

TEST(GenericsJSONParser, ReadsEveryKindOfValue) {
    bool ok = false;
    JsonValue value = decode(R"( {"a": [1, -2.5e1, "x"], "b": {"c": true, "d": false, "e": null}} )", &ok);
    ASSERT_TRUE(ok);
    const JsonObject& top = value.asObject();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top.find("a")->asArray(), (JsonArray{1.0, -25.0, "x"}));
    const JsonObject& b = top.find("b")->asObject();
    EXPECT_TRUE(b.find("c")->asBool());
    EXPECT_EQ(b.find("d")->kind(), JsonValue::Kind::boolean);
    EXPECT_TRUE(b.find("e")->isNull());
}

// Empty slots between commas add no null elements, and reading stops once a complete value has
// been found. "trueish" is therefore true, "5-" takes its late minus as the sign, and the later of
// two equal keys wins.
TEST(GenericsJSONParser, IsLenientAboutCommasAndTrailingText) {
    struct Case {
        std::string_view text;
        JsonValue expected;
    } cases[] = {
        {"[1,,2,]", numbers({1, 2})},
        {"[,1]", numbers({1})},
        {"{,\"a\":1,,}",
         [] {
             JsonObject o;
             o.set("a", 1);
             return JsonValue(o);
         }()},
        {"[1] trailing words", numbers({1})},
        {"trueish", true},
        {"5-", -5.0},
        {"{\"a\":1,\"a\":2}",
         [] {
             JsonObject o;
             o.set("a", 2);
             return JsonValue(o);
         }()},
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(decode(c.text, &ok), c.expected) << c.text;
        EXPECT_TRUE(ok) << c.text;
    }
}

TEST(GenericsJSONParser, FailuresGiveTheFailedStepsValue) {
    struct Case {
        std::string_view text;
        JsonValue partial;
    } cases[] = {
        {"", nullptr},       {"   ", nullptr},        {"+5", nullptr},
        {".5", nullptr},     {"[1, 2", nullptr},      {"{\"a\" 1}", nullptr},
        {"\"open", nullptr}, {"\"a\\u12\"", nullptr}, {"1-2", 0.0},
        {"-", 0.0},          {"\"\\uzzzz\"", ""},     {"{\"a\":}", nullptr},
    };
    for (const Case& c : cases) {
        bool ok = true;
        EXPECT_EQ(decode(c.text, &ok), c.partial) << c.text;
        EXPECT_FALSE(ok) << c.text;
    }
}

TEST(GenericsJSONParser, ReadsEscapes) {
    EXPECT_EQ(decode(R"("a\"b\\c\/d\b\f\n\r\t")").asText(), "a\"b\\c/d\b\f\n\r\t");
    // Both the backslash and the q disappear, not just the backslash.
    EXPECT_EQ(decode(R"("\q!")").asText(), "!");  // an unknown escape is dropped
    EXPECT_EQ(decode(R"("\u00e9\u20AC")").asText(), "\xC3\xA9\xE2\x82\xAC");
    // The four characters taken are blank, 4, 1, blank, which read as 0x41.
    EXPECT_EQ(decode(R"("\u 41 ")").asText(), "A");  // blanks inside the four are tolerated
    EXPECT_EQ(decode("\"raw \xF0\x9F\x98\x80 text\"").asText(), "raw \xF0\x9F\x98\x80 text");
}

TEST(GenericsJSONParser, JoinsEscapedSurrogatePairsAndRejectsLoneHalves) {
    bool ok = false;
    // The halves join as 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, which takes four bytes in
    // UTF-8.
    EXPECT_EQ(decode(R"("\ud83d\ude00")", &ok).asText(), "\xF0\x9F\x98\x80");
    EXPECT_TRUE(ok);
    // In turn: a high half at the end, one before a plain letter, a low half alone, and a high
    // half before an escape that is no low half.
    for (std::string_view lone : {R"("\ud83d")", R"("\ud83dx")", R"("\ude00")", R"("\ud83d\u0041")"}) {
        EXPECT_TRUE(decode(lone, &ok).isNull()) << lone;
        EXPECT_FALSE(ok) << lone;
    }
}

TEST(GenericsJSONParser, DeepNestingFailsInsteadOfOverflowingTheStack) {
    bool ok = true;
    // The text is unclosed and would fail anyway; the point is that the process survives a million
    // levels.
    EXPECT_TRUE(decode(std::string(1'000'000, '['), &ok).isNull());
    EXPECT_FALSE(ok);
    std::string deepObjects;
    for (int i = 0; i < 100'000; ++i) deepObjects += "{\"a\":";
    EXPECT_TRUE(decode(deepObjects, &ok).isNull());
    EXPECT_FALSE(ok);

    // Balanced nesting of 200 levels must still parse, so a depth limit may not be set below that.
    std::string nested = std::string(200, '[') + std::string(200, ']');
    decode(nested, &ok);
    EXPECT_TRUE(ok);
}

TEST(GenericsJSONParser, WritesOneMemberPerLine) {
    JsonObject inner;
    inner.set("n", 0.5);
    JsonObject top;
    top.set("text", "say \"hi\"/\n");
    top.set("list", JsonArray{1, true, nullptr});
    top.set("inner", inner);
    std::string json = GenericsJSONParser::JsonEncode(top);
    // Members keep the order in which they were set, and ",\n" separates array elements too. The
    // slash stays unescaped.
    EXPECT_EQ(json, "{\"text\":\"say \\\"hi\\\"/\\n\",\n\"list\":[1,\ntrue,\nnull],\n\"inner\":{\"n\":0.5}}");
    bool ok = false;
    EXPECT_EQ(decode(json, &ok), JsonValue(top));
    EXPECT_TRUE(ok);
}

// Numbers carry at most 15 significant digits. 1e15 would need 16, so it switches to an exponent,
// as does 0.00001, while 0.0001 stays plain. Digits beyond the fifteenth are lost, so 1/3 does not
// read back exactly.
TEST(GenericsJSONParser, WritesNumbersInTheGeneralFormat) {
    struct Case {
        double value;
        std::string_view text;
    } cases[] = {
        {7, "7"},
        {0.5f, "0.5"},
        {-0.25, "-0.25"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.0 / 3.0, "0.333333333333333"},
    };
    for (const Case& c : cases) EXPECT_EQ(GenericsJSONParser::JsonEncode(c.value), c.text) << c.value;
}

TEST(GenericsJSONParser, EscapesUtf16CodeUnits) {
    EXPECT_EQ(GenericsJSONParser::JsonEncode("\xC3\xA9\x7F\x01"), "\"\\u00e9\\u007f\\u0001\"");
    std::string emoji = GenericsJSONParser::JsonEncode("\xF0\x9F\x98\x80");
    EXPECT_EQ(emoji, "\"\\ud83d\\ude00\"");
    EXPECT_EQ(decode(emoji).asText(), "\xF0\x9F\x98\x80");  // and reads back whole
}

}  // namespace
}  // namespace Tarnwick
