/*
 * Exercises the tree of typed records, lists and sets, and its conversion to tables of text and
 * back. The first tests settle how single values are written and read, including under another
 * culture; later ones send whole trees through JSON and check that kinds, nesting and read-only
 * flags arrive intact. Reading a value as the wrong kind, or decoding a malformed table, is
 * expected to throw VVDataError. The number texts depend on the process-wide locale, so a test
 * that changes it must put it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <string>

#include "foundation/collections/VVDataSet.hpp"
#include "foundation/json/GenericsJSONParser.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick::Collections {
namespace {

using R = VVDataRecord;

/// A culture that writes "1.234,5", as much of Europe does.
struct CommaCulture : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

/// Makes the process's current culture the comma one for the scope's life.
class CommaCultureScope {
public:
    // `std::locale::global` returns the locale it replaces, which is kept for the destructor. The
    // new locale takes ownership of the facet, so nothing here deletes it.
    CommaCultureScope()
        : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaCulture))) {}
    // Without this the comma would leak into later tests, which expect texts such as "1.".
    ~CommaCultureScope() { std::locale::global(previous_); }

private:
    std::locale previous_;
};

Table roundTrip(const VVDataElement& element) {
    // Through JSON text, as peers exchange it.
    JsonValue json =
        GenericsJSONParser::JsonDecode(GenericsJSONParser::JsonEncode(element.EncodeToCollection()));
    return json.asObject();
}

// Numbers are passed as text too, such as "1" for a colour component, because that is how records
// store their members.
Table recordTable(std::initializer_list<std::pair<const char*, const char*>> members) {
    Table table;
    for (auto [name, text] : members) table.set(name, text);
    return table;
}

TEST(VVDataRecord, FloatTextsKeepSevenDigitsAndTheSeparator) {
    // Seven significant digits are kept, so 123456789 becomes "123456800.", and the separator
    // stays even when no decimals follow. Values too small to show become "0." without a sign,
    // while 0.000000012 still keeps its digits.
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {1, "1."},
        {0, "0."},
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {1.2345678f, "1.234568"},
        {-2.25f, "-2.25"},
        {123456789.0f, "123456800."},
        {2097152.5f, "2097153."},  // an exact tie rounds away from zero
        {1e-10f, "0."},
        {-1e-10f, "0."},
        {0.000000012f, "0.000000012"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(R::FloatToString(c.value), c.text) << c.value;
        // The value read back is compared with the text and not with the original, since digits
        // beyond the seventh are already gone.
        EXPECT_FLOAT_EQ(R::StringToFloat(R::FloatToString(c.value)), std::stof(c.text)) << c.text;
    }
    EXPECT_EQ(R::FloatToString(std::nanf("")), "NaN");
    EXPECT_EQ(R::FloatToString(-INFINITY), "-Infinity");
    EXPECT_EQ(R::DoubleToString(0.1), "0.1");
    // Doubles of this size switch to an exponent of two digits, where a small float such as 1e-10
    // would just become "0.".
    EXPECT_EQ(R::DoubleToString(1e15), "1E+15");
    EXPECT_EQ(R::DoubleToString(1e-5), "1E-05");
    EXPECT_EQ(R::DoubleToString(1.0 / 3.0), "0.333333333333333");  // 15 digits, no more
}

TEST(VVDataRecord, NumbersFollowTheCurrentCulture) {
    CommaCultureScope comma;
    VVDataRecord record(2.0f);
    Table table = record.EncodeToCollection();
    // The text follows the culture in force, so writer and reader must share it: in the default
    // culture the comma groups thousands, and "1,000.5" reads as 1000.5.
    EXPECT_EQ(table.find("data")->asText(), "2,");
    EXPECT_EQ(VVDataRecord(table).GetFloat(), 2.0f);
    EXPECT_EQ(R::FloatToString(-1.5f), "-1,5");
    EXPECT_EQ(R::DoubleToString(0.25), "0,25");
    EXPECT_EQ(R::StringToFloat(" 1.234,5 "), 1234.5f);  // "." groups thousands here
}

TEST(VVDataRecord, TextReadersAcceptTheirFormsAndRejectTheRest) {
    EXPECT_TRUE(R::StringToBool(" tRUE "));
    EXPECT_FALSE(R::StringToBool("False"));
    EXPECT_EQ(R::StringToShort("-32768"), -32768);
    EXPECT_EQ(R::StringToLong(" +9223372036854775807"), INT64_MAX);
    EXPECT_EQ(R::StringToByte("255"), 255);
    EXPECT_EQ(R::StringToDouble("1E+15"), 1e15);
    EXPECT_EQ(R::StringToFloat("1,000.5"), 1000.5f);
    EXPECT_TRUE(std::isnan(R::StringToFloat("NaN")));
    for (auto bad : {"yes", "1", ""}) EXPECT_THROW(R::StringToBool(bad), VVDataError) << bad;
    // Integers are stricter than floats: "1,000" is refused here although the float reader takes
    // grouped digits.
    for (auto bad : {"32768", "1.5", "1,000", "x"}) EXPECT_THROW(R::StringToShort(bad), VVDataError) << bad;
    for (auto bad : {"256", "-1"}) EXPECT_THROW(R::StringToByte(bad), VVDataError) << bad;
    for (auto bad : {"1.2.3", "", "one"}) EXPECT_THROW(R::StringToFloat(bad), VVDataError) << bad;
}

TEST(VVDataRecord, EveryKindSurvivesItsTableForm) {
    auto curve = std::make_shared<engine::AnimationCurve>();
    curve->addKey(engine::Keyframe(0, 1, 0.5f, -0.5f));
    curve->addKey(engine::Keyframe(2, 3));
    curve->postWrapMode = engine::WrapMode::pingPong;
    VVDataList list;
    list.Add(true);
    list.Add(std::int16_t{-7});
    list.Add(123456);
    // This needs more than 32 bits, so a detour through int would lose it.
    list.Add(std::int64_t{1} << 40);
    // The same number goes in as a float and as a double, and the two must come back as separate
    // kinds.
    list.Add(0.1f);
    list.Add(0.1);
    list.Add(engine::Vector2(1, 2));
    list.Add(engine::Vector3(1, 2, 3));
    list.Add(engine::Vector4(1, 2, 3, 4));
    list.Add(engine::Quaternion(0, 0, 0.6f, 0.8f));
    list.Add(engine::Color(0.25f, 0.5f, 0.75f, 1));
    list.Add(engine::Color32(1, 2, 3, 255));
    list.Add("a \"text\"");
    // A missing text is a value of its own and must not return as an empty string.
    list.Add(OptionalText());
    list.Add(curve);

    VVDataList back(roundTrip(list));
    ASSERT_EQ(back.Count(), list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        R::Value original = list.GetRecord(i)->data(), read = back.GetRecord(i)->data();
        // Item 14 is the curve, which is held through a pointer. The decoded one is a new object,
        // so comparing the values would compare addresses; the contents are compared instead. An
        // item added before the curve moves this index.
        if (i == 14) {
            EXPECT_EQ(*std::get<CurvePtr>(read), *curve);
        } else {
            EXPECT_EQ(read, original) << "item " << i;
        }
    }
}

TEST(VVDataRecord, TableFormMembersAreThoseOfItsKind) {
    EXPECT_EQ(VVDataRecord().EncodeToCollection(), recordTable({{"type", "Unintialised"}}));
    EXPECT_EQ(VVDataRecord(engine::Color32(1, 2, 3, 4)).EncodeToCollection(),
              recordTable({{"type", "Color32"}, {"r", "1"}, {"g", "2"}, {"b", "3"}, {"a", "4"}}));
    auto curve = std::make_shared<engine::AnimationCurve>();
    curve->preWrapMode = engine::WrapMode::clampForever;
    EXPECT_EQ(VVDataRecord(curve).EncodeToCollection(), recordTable({{"type", "AnimationCurve"},
                                                                     {"length", "0"},
                                                                     {"preWrapMode", "ClampForever"},
                                                                     {"postWrapMode", "Clamp"}}));
    curve->addKey(engine::Keyframe(1, 2));  // shared: the record sees it
    // Curve keys are flattened into members numbered from 0, so the first key's time is "k0_time".
    // The "length" member tells the decoder how many such groups to expect.
    Table withKey = VVDataRecord(curve).EncodeToCollection();
    EXPECT_EQ(withKey.find("k0_time")->asText(), "1.");
    EXPECT_EQ(withKey.find("k0_tangentMode")->asText(), "0");
}

TEST(VVDataRecord, TheNameTablesPairEveryNameWithItsKind) {
    // The kinds stand in the order of `allTypes`, not in numeric order: the first name belongs to
    // 1, the second to 11. The loop runs over `allTypes`, so a type added there needs its number
    // here at the same position.
    constexpr int kinds[] = {1, 11, 12, 6, 5, 3, 4, 10, 2, 13, 0, 7, 8, 9, 14};
    for (std::size_t i = 0; i < R::allTypes.size(); ++i) {
        EXPECT_EQ(static_cast<int>(R::allTypes[i]), kinds[i]) << R::allTypesStrings[i];
        EXPECT_EQ(R::StringToDataType(R::allTypesStrings[i]), R::allTypes[i]);
        EXPECT_EQ(R::DataTypeToString(R::allTypes[i]), R::allTypesStrings[i]);
    }
}

TEST(VVDataRecord, DecodingNamesAndFailures) {
    // Type names are matched with their letter case, and an unknown one yields an Unintialised
    // record without throwing. Text and curve getters then answer with nothing, while the float
    // getter throws.
    VVDataRecord lower(recordTable({{"type", "float"}, {"data", "1"}}));
    EXPECT_EQ(lower.Type(), R::DataType::Unintialised);
    EXPECT_EQ(lower.GetString(), std::nullopt);
    EXPECT_EQ(lower.GetAnimationCurve(), nullptr);
    EXPECT_THROW(lower.GetFloat(), VVDataError);
    EXPECT_EQ(VVDataRecord(recordTable({{"type", "String"}})).GetString(), std::nullopt);
    // "Once" shares the value 0 with "Default", so a mode read from the first name is written back
    // as the second.
    EXPECT_EQ(R::StringToWrapMode("Once"), static_cast<engine::WrapMode>(0));
    EXPECT_EQ(R::WrapModeToString(static_cast<engine::WrapMode>(0)), "Default");

    // In order: a component above 255, a missing w, a missing value, a missing postWrapMode, a
    // length of 1 with no key members, and a missing type.
    Table bad[] = {
        recordTable({{"type", "Color32"}, {"r", "256"}, {"g", "0"}, {"b", "0"}, {"a", "0"}}),
        recordTable({{"type", "Quaternion"}, {"x", "0"}, {"y", "0"}, {"z", "0"}}),
        recordTable({{"type", "Int"}}),
        recordTable({{"type", "AnimationCurve"}, {"length", "0"}, {"preWrapMode", "Loop"}}),
        recordTable(
            {{"type", "AnimationCurve"}, {"length", "1"}, {"preWrapMode", "Loop"}, {"postWrapMode", "Loop"}}),
        recordTable({{"data", "1"}}),
    };
    for (const Table& table : bad) EXPECT_THROW(VVDataElement::HashtableToElement(table), VVDataError);
    Table numberType;
    // The type must be text; a number is refused even though it could be taken for a kind.
    numberType.set("type", 5);
    EXPECT_THROW(VVDataRecord{numberType}, VVDataError);
}

TEST(VVDataRecord, GettersDemandTheExactKind) {
    VVDataRecord record(3);
    EXPECT_EQ(record.GetInt(), 3);
    // There is no conversion between kinds, not even a widening one: an int does not read as a
    // float, nor a float as a double.
    EXPECT_THROW(record.GetFloat(), VVDataError);
    record.SetValue(1.5f);
    EXPECT_THROW(record.GetDouble(), VVDataError);
    EXPECT_THROW(VVDataRecord().GetBool(), VVDataError);
    // A null pointer still makes the record a String, one that holds no text, and not an
    // Unintialised one.
    record.SetValue(static_cast<const char*>(nullptr));
    EXPECT_EQ(record.Type(), R::DataType::String);
    EXPECT_EQ(record.GetString(), std::nullopt);
}

TEST(VVDataList, HoldsElementsByIdentity) {
    auto record = std::make_shared<VVDataRecord>(1.0f);
    VVDataList list;
    list.Add(record);
    list.Add(record);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.Contains(record));
    // Membership goes by object, so another record with the equal value 1.0 is not found, while
    // the same record may be in the list twice.
    EXPECT_FALSE(list.Contains(std::make_shared<VVDataRecord>(1.0f)));
    list.Add(std::make_shared<VVDataSet>());
    EXPECT_THROW(list.GetRecord(2), VVDataError);
    EXPECT_THROW(list.GetFloat(3), VVDataError);
    // Removing index 0 drops one of the two references and moves the set from index 2 to 1. Index
    // 0 still leads to the shared record, which is why the later SetValue shows up through the
    // list.
    list.RemoveAt(0);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_NO_THROW(list.GetSet(1));
    EXPECT_THROW(list.RemoveAt(-1), VVDataError);

    // The flag is passed down to the elements. It does not block SetValue, and once raised it
    // cannot be lowered.
    list.ReadOnly(true);
    EXPECT_TRUE(record->ReadOnly());
    record->SetValue(2.0f);  // informational only
    EXPECT_EQ(list.GetFloat(0), 2.0f);
    list.ReadOnly(false);
    EXPECT_TRUE(list.ReadOnly());
}

TEST(VVDataSet, AddReplacesAndGettersCheckClass) {
    VVDataSet set;
    set.Add("intensity", 0.5f);
    // Adding under an existing key replaces the value even when the kind differs, so the count
    // stays 1.
    set.Add("intensity", engine::Color(1, 0, 0, 1));
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(set.GetColor("intensity"), engine::Color(1, 0, 0, 1));
    EXPECT_THROW(set.GetFloat("missing"), VVDataError);
    // Removing a missing key does nothing, whereas getting one throws.
    set.RemoveValue("missing");

    auto nested = std::make_shared<VVDataList>();
    set.Add("list", nested);
    set.Add("none", ElementPtr());
    std::shared_ptr<VVDataList> list;
    set.Get("list", list);
    EXPECT_EQ(list, nested);
    // `list` still points to the nested list here, so the null result shows that a stored null
    // overwrites the caller's variable.
    set.Get("none", list);
    EXPECT_EQ(list, nullptr);
    std::shared_ptr<VVDataSet> asSet;
    EXPECT_THROW(set.Get("list", asSet), VVDataError);
    engine::Color colour;
    set.Get("intensity", colour);
    EXPECT_EQ(colour.r, 1);
    EXPECT_EQ(std::ranges::distance(set.GetKeys()), 3);
    EXPECT_THROW(set.EncodeToCollection(), VVDataError);  // a null element has no table form
}

TEST(VVDataSet, NestedTreesSurviveTheirTableForm) {
    VVDataSet light;
    light.Add("color", engine::Color(1, 0.5f, 0, 1));
    light.Add("intensity", 2.0f);
    auto items = std::make_shared<VVDataList>();
    items->Add(3);
    light.Add("items", items);
    VVDataSet message;
    message.Add("Lamp#12", std::make_shared<VVDataSet>(light));
    message.Add("Empty", std::make_shared<VVDataSet>());

    // The second argument marks the decoded tree read-only, down to the records inside nested
    // lists, as the last two checks of `lamp` show.
    VVDataSet back(roundTrip(message), true);
    auto lamp = back.GetSet("Lamp#12");
    EXPECT_EQ(lamp->GetFloat("intensity"), 2.0f);
    EXPECT_EQ(lamp->GetColor("color"), engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(lamp->GetList("items")->GetInt(0), 3);
    EXPECT_THROW(lamp->GetSet("items"), VVDataError);
    EXPECT_EQ(back.GetSet("Empty")->Count(), 0);
    EXPECT_TRUE(lamp->GetRecord("intensity")->ReadOnly());
    EXPECT_TRUE(lamp->GetList("items")->GetRecord(0)->ReadOnly());

    // An empty set still writes its "items" member, because a Dictionary table without one is
    // refused when decoding.
    Table empty = VVDataSet().EncodeToCollection();
    EXPECT_EQ(empty.find("type")->asText(), "Dictionary");
    EXPECT_TRUE(empty.find("items")->asObject().empty());
}

TEST(VVDataSet, RefusesToLowerItsReadOnlyFlagWithOneErrorLine) {
    testing_support::LoggedWorld logged;
    VVDataSet set;
    set.ReadOnly(false);  // not read-only yet: nothing to refuse
    set.ReadOnly(true);
    set.ReadOnly(false);
    EXPECT_TRUE(set.ReadOnly());
    // Comparing the whole list also shows that the first two calls logged no error.
    EXPECT_EQ(logged.texts(engine::LogKind::error),
              std::vector<std::string>{"Cannot mark a readonly VVDataSet as not readonly."});
}

TEST(VVDataSet, DecodingRejectsMalformedTables) {
    // The lambda returns the table by value, so it outlives the temporary JSON value it is taken
    // from.
    auto parse = [](std::string_view json) { return GenericsJSONParser::JsonDecode(json).asObject(); };
    // The cases cover missing items, items in the wrong kind of container, elements that are not
    // tables, and a bad number one level down, whose error must reach the caller.
    for (auto json : {R"({"type":"Dictionary"})", R"({"type":"Dictionary","items":[]})",
                      R"({"type":"Dictionary","items":{"a":"text"}})",
                      R"({"type":"Dictionary","items":{"a":{"type":"Int","data":"x"}}})",
                      R"({"type":"Array","items":["x"]})", R"({"type":"Array","items":{}})"}) {
        EXPECT_THROW(VVDataElement::HashtableToElement(parse(json)), VVDataError) << json;
    }
    VVDataSet set;
    set.Add("kept", 1);
    // Decoding into a set that already has entries adds to them: "kept" stays and "more" joins it,
    // giving 2.
    set.DecodeFromCollection(
        parse(R"({"type":"Dictionary","items":{"more":{"type":"Bool","data":"True"}}})"));
    EXPECT_EQ(set.Count(), 2);
}

}  // namespace
}  // namespace Tarnwick::Collections
