/*
 * Tests the parser for JSON with comments and the nodes it produces. A text goes through parse()
 * into a Document, whose nodes give their values and the place each was read from, while broken
 * text gives a ContentError with the place of the fault. The later tests look at memory: how few
 * allocations a document takes, how a changed node is kept apart from its document, and how file
 * names stay at fixed addresses.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Node.hpp"
#include "support/AllocationCounter.hpp"

namespace engine {
namespace {

constexpr std::string_view file = "content/test.jsonc";

// All texts are parsed under the same file name, so the places and errors below start with it.
Document parse(std::string_view text) { return parseContent(text, file); }

std::string placeOf(const Node& node) { return node.place().text(); }

TEST(ContentParser, ReadsCommentsTrailingCommasAndPlaces) {
    const Document root = parse(R"(// a heading comment
{
    "name": "Résumé", /* a comment
    over two lines */ "count": 3,
    "ratio": -2.5e1,
    "flags": [true, false, null,],
})");
    ASSERT_TRUE(root.isObject());
    EXPECT_EQ(placeOf(root), "content/test.jsonc:2:1");
    ASSERT_EQ(root.members().size(), 4u);
    EXPECT_EQ(root.members()[0].first, "name");
    EXPECT_EQ(root.find("name")->asText(), "Résumé");
    EXPECT_EQ(placeOf(*root.find("name")), "content/test.jsonc:3:13");
    // Columns count characters: the "é"s are two bytes each but one column.
    EXPECT_EQ(placeOf(*root.find("count")), "content/test.jsonc:4:32");
    EXPECT_TRUE(root.find("count")->isInteger());
    EXPECT_EQ(root.find("ratio")->asNumber(), -25.0);
    // The value is the whole number -25, but it was written with a fraction and an exponent, and
    // the written form decides.
    EXPECT_FALSE(root.find("ratio")->isInteger());
    const Node& flags = *root.find("flags");
    // The comma after null adds no fourth entry.
    ASSERT_EQ(flags.size(), 3u);
    EXPECT_TRUE(flags[0].asBool());
    EXPECT_TRUE(flags[1].isBool());
    EXPECT_TRUE(flags[2].isNull());
    EXPECT_EQ(placeOf(flags[2]), "content/test.jsonc:6:28");
    EXPECT_EQ(root.find("missing"), nullptr);
}

TEST(ContentParser, DecodesEscapes) {
    const Document text = parse(R"("a\"b\\c\/\n\t\u00e9\uD83D\uDE00")");
    // The last two escapes are halves of one character: D83D and DE00 combine to U+1F600, which
    // takes four bytes in UTF-8. U+00E9 takes two, and "\/" is just a slash.
    EXPECT_EQ(text.asText(), "a\"b\\c/\n\t\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(ContentParser, RefusesBrokenTextAtItsPlace) {
    struct Case {
        const char* text;
        const char* place;
        const char* message;
    };
    const Case cases[] = {
        {"", "1:1", "expected a value"},
        {"{\n  \"a\": 1\n  \"b\": 2 }", "3:3", "expected ',' or '}'"},
        {"[1, 2", "1:6", "expected ',' or ']'"},
        {"[1,, 2]", "1:4", "unexpected character"},
        {"{ \"a\": yes }", "1:8", "unknown word"},
        {"{ a: 1 }", "1:3", "expected a key"},
        {"{ \"a\" 1 }", "1:7", "expected ':'"},
        {"\"open", "1:6", "text is not closed"},
        {"\"line\nbreak\"", "1:6", "line break"},
        {"\"\\x\"", "1:3", "unknown escape"},
        {"\"\\uD800x\"", "1:8", "low half"},
        {"\"\\u12\"", "1:6", "four hex digits"},
        {"1.", "1:3", "digit after '.'"},
        {"1e999", "1:1", "out of range"},
        {"{} {}", "1:4", "after the value"},
        {"[1] /* never closed", "1:5", "comment is not closed"},
        {"{ \"a\": 1, \"a\": 2 }", "1:11", "given twice"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& error) {
            // The place is compared as data here, and the message by a part of it, so the full
            // wording can change freely.
            EXPECT_EQ(fmt::format("{}:{}", error.place().line, error.place().column), c.place) << c.text;
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            // rfind with position 0 can match at the very start only, so this asks whether the
            // message begins with the file name.
            EXPECT_EQ(std::string(error.what()).rfind("content/test.jsonc:", 0), 0u) << error.what();
        }
    }
}

TEST(ContentParser, RefusesDeepNestingWithoutOverflowingTheStack) {
    // Far more brackets than the limit, so a parser that recursed first and checked later could
    // exhaust the stack.
    const std::string deep(200000, '[');
    try {
        parseContent(deep, file, 64);
        FAIL();
    } catch (const ContentError& error) {
        // Brackets 1 to 64 are within the limit; the 65th, at column 65, is the one refused.
        EXPECT_EQ(error.place().column, 65);
        EXPECT_NE(std::string(error.what()).find("deeper than 64"), std::string::npos);
    }
    // Exactly 64 levels are still accepted. The outermost array holds one entry, the next array.
    EXPECT_EQ(parseContent(std::string(64, '[') + std::string(64, ']'), file, 64).size(), 1u);
}

// A document's nodes and texts come from blocks of its own memory: parsing one allocates a few times
// whatever it holds, and nothing of it outlives the document.
TEST(ContentParser, TakesTheMemoryOfADocumentABlockAtATime) {
    // Doubled braces are fmt's way to write a single one. Each entry ends in a comma, including
    // the last, which the parser allows.
    std::string text = "[";
    for (int i = 0; i < 400; ++i)
        text += fmt::format(
            R"({{ "name": "an object named at some length {}", "list": [1, "two", {{}}], "long key of the object": null }},)",
            i);
    text += "]";
    (void)parse(text);  // the parser's lists for each depth are the thread's, kept from the first parse
    // Counting starts here, after the text is built and the first parse has warmed up the thread's
    // lists, so only the second parse is measured.
    const testing_support::AllocationCounter allocations;
    const Document document = parse(text);
    // One allocation for each node or text would come to well over a thousand for these 400
    // objects.
    EXPECT_LE(allocations.count(), 3u);
    ASSERT_EQ(document.size(), 400u);
    EXPECT_EQ(document[399].find("name")->asText(), "an object named at some length 399");
    EXPECT_EQ(document[7].find("list")->items()[1].asText(), "two");
    EXPECT_EQ(document[7].members()[2].first, "long key of the object");
}

// A node that is changed takes a list of its own in the memory given: the document it was read
// from, and its copies made from that, still read as they were.
TEST(ContentParser, ChangingANodeLeavesTheDocumentAsItWas) {
    const Document document = parse(R"({ "a": 1, "b": { "c": "text" } })");
    // Holds the lists of the changed nodes, so it has to live as long as they are read.
    NodeArena memory;
    Node changed = document.root();
    // "a" exists and is replaced in place, while "d" is new and is added: a, b and d make the 3
    // members checked below.
    changed.set("a", Node::number(2), memory);
    changed.set("d", *document.find("b"), memory);
    Node list = Node::array({});
    for (int i = 0; i < 9; ++i) list.push(Node::number(i), memory);
    EXPECT_EQ(document.find("a")->asNumber(), 1);
    EXPECT_EQ(document.find("d"), nullptr);
    EXPECT_EQ(changed.find("a")->asNumber(), 2);
    EXPECT_EQ(changed.find("d")->find("c")->asText(), "text");
    EXPECT_EQ(changed.members().size(), 3u);
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list[8].asNumber(), 8);
    // A copy in other memory keeps its texts and places when the document goes.
    Document copy = Document::copyOf(document);
    // Equal text at another address shows that the copy holds its own characters and does not
    // point into the first document.
    EXPECT_NE(copy.find("b")->find("c")->asText().data(), document.find("b")->find("c")->asText().data());
    EXPECT_EQ(placeOf(*copy.find("b")->find("c")), "content/test.jsonc:1:23");
}

TEST(ContentParser, KeepsEveryFileNameWholeAtOneAddress) {
    // Enough names to fill several blocks of the table and move its look-up list.
    std::vector<std::pair<std::string, const char*>> kept;
    // Names and addresses are collected first and checked only after all 3000 are in, so an
    // address that growth had made stale would be found.
    for (int i = 0; i < 3000; ++i) {
        std::string name = fmt::format("content/kept/{}/{}.jsonc", i % 7, i);
        const char* at = sourceFile(name);
        kept.emplace_back(std::move(name), at);
    }
    for (const auto& [name, at] : kept) {
        ASSERT_EQ(std::string_view(at), name);
        // Asking again for a known name gives the same pointer, not merely an equal text.
        EXPECT_EQ(sourceFile(name), at);
    }
    EXPECT_EQ((SourcePlace{kept[42].second, 3, 9}.text()), "content/kept/0/42.jsonc:3:9");
    // Without a line the place is the file name alone, with no ":0:0" after it.
    EXPECT_EQ((SourcePlace{kept[42].second}.text()), "content/kept/0/42.jsonc");
}

}  // namespace
}  // namespace engine
