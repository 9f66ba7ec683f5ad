/*
 * Checks how written content becomes typed fields, and what is reported when it does not fit. A
 * test hands a text to read(), which parses it, fills a record through its type description and
 * returns the messages gathered by the recording context. Accepted input is checked by an empty
 * message list and the resulting values. Refused input is checked by the one message it gives,
 * including the line and column it points at.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/Node.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Bounds.hpp"
#include "engine/values/Gradient.hpp"
#include "engine/values/Rect.hpp"

namespace engine::codectest {

enum class Shape { box, sphere };
// The unnamed argument serves only to pick the overload by its type; its value is ignored.
inline std::span<const EnumName> enumNames(Shape) {
    // Static, because the returned span merely points at the array, which has to outlive the call.
    static constexpr EnumName names[] = {{"box", 0}, {"sphere", 1}};
    return names;
}

// Only the label is required. Leaving out the count keeps 0, leaving out the label is an error,
// and a null entry in a list skips that check and gives a default record.
struct Slot {
    int count = 0;
    std::string label;
    static void describe(Type<Slot>& type) {
        type.field<&Slot::count>("count").field<&Slot::label>("label", required);
    }
};

struct Everything {
    bool flag = false;
    int count = 0;
    float speed = 0;
    double precise = 0;
    std::string title;
    // Starts with a text so that a null in the content visibly clears it; an empty start could not
    // tell "cleared" from "not read".
    std::optional<std::string> subtitle = "unset";
    Vector2 v2;
    Vector3 v3;
    Vector4 v4;
    Quaternion turn;
    Color tint;
    Color32 tint32;
    Rect area;
    Bounds box;
    AnimationCurve curve;
    Gradient fade;
    Shape shape = Shape::box;
    Value argument;
    std::vector<Slot> slots;
    std::vector<int> numbers;
    LayerMask mask;

    static void describe(Type<Everything>& type) {
        type.field<&Everything::flag>("flag")
            .field<&Everything::count>("count")
            .field<&Everything::speed>("speed")
            .field<&Everything::precise>("precise")
            .field<&Everything::title>("title")
            .field<&Everything::subtitle>("subtitle")
            .field<&Everything::v2>("v2")
            .field<&Everything::v3>("v3")
            .field<&Everything::v4>("v4")
            .field<&Everything::turn>("turn")
            .field<&Everything::tint>("tint")
            .field<&Everything::tint32>("tint32")
            .field<&Everything::area>("area")
            .field<&Everything::box>("box")
            .field<&Everything::curve>("curve")
            .field<&Everything::fade>("fade")
            .field<&Everything::shape>("shape")
            .field<&Everything::argument>("argument")
            .field<&Everything::slots>("slots")
            .field<&Everything::numbers>("numbers")
            .field<&Everything::mask>("mask");
    }
};

/// Collects what the readers report, as "line:column message".
class RecordingContext final : public LoadContext {
public:
    std::vector<std::string> errors;
    // Stores the message and returns, so the reader carries on after an error and a test can count
    // how many one mistake causes.
    void error(const Node& node, std::string message) override {
        errors.push_back(fmt::format("{}:{} {}", node.place().line, node.place().column, message));
    }
    // Does nothing, since no field of the records here is a reference.
    void resolveReference(const Node&, std::string_view, std::function<bool(Object*)>) override {}
    // A reader that asked for the world would make the test fail through this exception.
    World& world() override { throw std::logic_error("no world in these tests"); }
};

constexpr std::string_view file = "everything.jsonc";

// Fills the record in place, so fields the text does not mention keep what an earlier read left in
// them.
std::vector<std::string> read(Everything& out, std::string_view text) {
    RecordingContext context;
    readFields(Type<Everything>::info(), &out, parseContent(text, file), context);
    return context.errors;
}

TEST(FieldCodecs, ReadsEveryKindOfField) {
    Everything out;
    // The comma after the last field is part of the test text and has to be accepted.
    const auto errors = read(out, R"({
        "flag": true, "count": -7, "speed": 2.5, "precise": 0.1, "title": "Hi", "subtitle": null,
        "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "turn": [0, 90, 0],
        "tint": "#FF000080", "tint32": [0, 128, 255], "area": [1, 2, 3, 4],
        "box": {"center": [0, 1, 0], "size": [2, 2, 2]},
        "curve": {"keys": [[1, 10], [0, 0, 1, 1]], "postWrap": "loop"},
        "fade": [[0, "#000000"], [1, "#FFFFFF00"]],
        "shape": "sphere", "argument": 3,
        "slots": [{"label": "a", "count": 2}, null, {"label": "c"}],
        "numbers": [5, null, 6], "mask": 4294967295,
    })");
    // The message is evaluated only when the expectation fails, so front() is not reached with an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(out.flag);
    EXPECT_EQ(out.count, -7);
    EXPECT_EQ(out.speed, 2.5f);
    EXPECT_EQ(out.precise, 0.1);
    EXPECT_EQ(out.title, "Hi");
    EXPECT_EQ(out.subtitle, std::nullopt);
    EXPECT_EQ(out.v4, Vector4(1, 2, 3, 4));
    EXPECT_EQ(out.turn, Quaternion::euler(0, 90, 0));
    // Two hex digits per channel: the last pair, 80, is 128, so alpha is 128 / 255.
    EXPECT_EQ(out.tint, Color(1, 0, 0, 128 / 255.0f));
    // Three numbers were written, so alpha falls back to 255.
    EXPECT_EQ(out.tint32, Color32(0, 128, 255, 255));
    EXPECT_EQ(out.area, Rect(1, 2, 3, 4));
    // The content gives the full size, 2 on each axis, while the bounds store half of it.
    EXPECT_EQ(out.box.extents, Vector3(1, 1, 1));
    ASSERT_EQ(out.curve.length(), 2);
    EXPECT_EQ(out.curve[0].time, 0.0f);  // ordered by time whatever the written order
    // This is the key written second, with four numbers: the tangents follow the time and value.
    EXPECT_EQ(out.curve[0].outTangent, 1.0f);
    EXPECT_EQ(out.curve.postWrapMode, WrapMode::loop);
    // One written stop feeds both key lists: "#FFFFFF00" gives alpha 0 here and full red in the
    // colour keys below.
    EXPECT_EQ(out.fade.alphaKeys().back().alpha, 0.0f);
    EXPECT_EQ(out.fade.colorKeys().back().color.r, 1.0f);
    EXPECT_EQ(out.shape, Shape::sphere);
    EXPECT_EQ(out.argument.kind(), Value::Kind::integer);
    ASSERT_EQ(out.slots.size(), 3u);
    EXPECT_EQ(out.slots[0].count, 2);
    EXPECT_EQ(out.slots[1].label, "");  // an empty entry is a default record
    // A null in a list of numbers becomes 0 and keeps its place, so later entries do not move up.
    EXPECT_EQ(out.numbers, (std::vector<int>{5, 0, 6}));
    // 4294967295 is the largest 32-bit unsigned value and sets every bit; a signed int could not
    // hold it.
    EXPECT_EQ(out.mask.bits, 0xFFFFFFFFu);
}

TEST(FieldCodecs, MessageValuesKeepTheWrittenKind) {
    Everything out;
    EXPECT_TRUE(read(out, R"({"argument": 3.0})").empty());
    // The fraction as written decides the kind: 3.0 stays real although it is whole, while the
    // test above reads 3 as an integer.
    EXPECT_EQ(out.argument.kind(), Value::Kind::real);
    // A colour needs this wrapping object, because a bare text is kept as text, as the next read
    // shows.
    EXPECT_TRUE(read(out, R"({"argument": {"colour": "#00FF00"}})").empty());
    EXPECT_EQ(out.argument.asColor(), Color::green());
    EXPECT_TRUE(read(out, R"({"argument": "text"})").empty());
    EXPECT_EQ(out.argument.asText(), "text");
}

TEST(FieldCodecs, RefusesWrongValuesAtTheirPlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Columns count from 1 and point at the value: in {"flag": 1} the 1 is the tenth character. An
    // unknown field is also reported at its value, and a missing one at the opening brace of its
    // record. The two refused counts cover a fraction and a number above 2147483647, the largest
    // int.
    const Case cases[] = {
        {R"({"flag": 1})", "1:10 expected true or false, found a number"},
        {R"({"count": 1.5})", "1:11 expected a whole number from"},
        {R"({"count": 3000000000})", "1:11 expected a whole number from"},
        {R"({"speed": 1e300})", "1:11 number too large for a float"},
        {R"({"title": 3})", "1:11 expected a text, found a number"},
        {R"({"v3": [1, 2]})", "1:8 expected a list of 3 numbers"},
        {R"({"v3": [1, "2", 3]})", "1:12 expected a number, found a text"},
        {R"({"tint": "#12345"})", "1:10 expected a colour"},
        {R"({"tint": "red"})", "1:10 expected a colour"},
        {R"({"tint32": [256, 0, 0]})", "1:13 expected a whole number from 0 to 255"},
        {R"({"box": {"center": [0, 0, 0], "radius": 1}})", "1:41 bounds have no \"radius\""},
        {R"({"curve": [[0, 1], [0, 2]]})", "1:20 the curve has a key at time 0 already"},
        {R"({"curve": [[0]]})", "1:12 a key is [time, value]"},
        {R"({"fade": {"colours": [], "speed": 1}})", "1:35 a gradient has no \"speed\""},
        {R"({"shape": "cone"})", "1:11 unknown value \"cone\"; expected one of: box, sphere"},
        {R"({"argument": [1]})", "1:14 a value cannot be a list"},
        {R"({"slots": [{"count": 1}]})", "1:12 Slot needs the field \"label\""},
        {R"({"slots": [{"label": "a", "extra": 1}]})",
         "1:36 Slot has no field \"extra\"; its fields: count, label"},
        {R"({"colour": 1})", "1:12 Everything has no field \"colour\""},
        {R"({"numbers": 5})", "1:13 expected a list, found a number"},
        {R"({"mask": -1})", "1:10 expected a whole number from 0 to 4294967295"},
        {R"([1])", "1:1 expected an object with the fields of Everything"},
    };
    for (const Case& c : cases) {
        // A fresh record for each row, so nothing read by one case reaches the next.
        Everything out;
        const auto errors = read(out, c.text);
        // Has to be an assertion, since the next line reads errors[0]. It also demands that one
        // mistake gives one message, not a trail of them.
        ASSERT_EQ(errors.size(), 1u) << c.text;
        // Compares only the beginning, because some rows leave out the tail of the message, such
        // as the range after "a whole number from".
        EXPECT_TRUE(errors[0].starts_with(c.error)) << c.text << " gave " << errors[0];
    }
}

}  // namespace engine::codectest
