/*
 * Writes a record's value into a flat table and reads it back. EncodeToCollection stores the
 * kind's name under "type", then std::visit picks the encode overload for the held alternative;
 * DecodeFromCollection turns that name into a DataType, and readValue switches on it to the
 * matching reader. Single values sit under "data", vectors and colours under one member per
 * component, curves under numbered key members. The two sides must agree on these names.
 */
#include "foundation/collections/VVDataRecord.hpp"

#include <array>
#include <initializer_list>
#include <string>

namespace Tarnwick::Collections {
namespace {

using R = VVDataRecord;
using Names = std::array<const char*, 4>;
// Names are matched by position, so their order has to follow both the values passed to putFloats
// and the fields each type is brace-initialised with; Vector2 uses the first two.
constexpr Names xyzw = {"x", "y", "z", "w"};
constexpr Names rgba = {"r", "g", "b", "a"};

void put(Table& table, const std::string& name, std::string text) {
    table.set(name, JsonValue(std::move(text)));
}

void putFloats(Table& table, const Names& names, std::initializer_list<float> values) {
    // Walks the names in step with the values, so a call may pass at most four.
    const char* const* name = names.data();
    for (float v : values) put(table, *name++, R::FloatToString(v));
}

template <class Vector, std::size_t... I>
Vector readFloats(const Table& table, const Names& names, std::index_sequence<I...>) {
    return Vector{R::StringToFloat(memberText(table, names[I]))...};
}

template <class Vector, std::size_t N>
Vector readFloats(const Table& table, const Names& names) {
    return readFloats<Vector>(table, names, std::make_index_sequence<N>{});
}

// For example, keyMember(2, "_time") gives "k2_time".
std::string keyMember(int index, const char* member) { return "k" + std::to_string(index) + member; }

// ---- Encoding, one overload per kind --------------------------------------------------------------

void encode(Table&, std::monostate) {}
void encode(Table& t, bool v) { put(t, "data", R::BoolToString(v)); }
void encode(Table& t, std::int16_t v) { put(t, "data", R::ShortToString(v)); }
void encode(Table& t, std::int32_t v) { put(t, "data", R::IntToString(v)); }
void encode(Table& t, std::int64_t v) { put(t, "data", R::LongToString(v)); }
void encode(Table& t, float v) { put(t, "data", R::FloatToString(v)); }
void encode(Table& t, double v) { put(t, "data", R::DoubleToString(v)); }
void encode(Table& t, engine::Vector2 v) { putFloats(t, xyzw, {v.x, v.y}); }
void encode(Table& t, engine::Vector3 v) { putFloats(t, xyzw, {v.x, v.y, v.z}); }
void encode(Table& t, engine::Vector4 v) { putFloats(t, xyzw, {v.x, v.y, v.z, v.w}); }
void encode(Table& t, engine::Quaternion v) { putFloats(t, xyzw, {v.x, v.y, v.z, v.w}); }
void encode(Table& t, engine::Color v) { putFloats(t, rgba, {v.r, v.g, v.b, v.a}); }

void encode(Table& t, engine::Color32 v) {
    const char* const* name = rgba.data();
    for (std::uint8_t channel : {v.r, v.g, v.b, v.a}) put(t, *name++, R::ByteToString(channel));
}

// None becomes a JSON null, which keeps it apart from an empty text; readText turns it back into
// none.
void encode(Table& t, const OptionalText& v) { t.set("data", v ? JsonValue(*v) : JsonValue(nullptr)); }

void encodeKey(Table& t, int i, const engine::Keyframe& key) {
    put(t, keyMember(i, "_inTangent"), R::FloatToString(key.inTangent));
    put(t, keyMember(i, "_outTangent"), R::FloatToString(key.outTangent));
    // readKey insists on this member being present and parsing as an int, so it has to be written.
    put(t, keyMember(i, "_tangentMode"), "0");
    put(t, keyMember(i, "_time"), R::FloatToString(key.time));
    put(t, keyMember(i, "_value"), R::FloatToString(key.value));
}

void encode(Table& t, const CurvePtr& curve) {
    engine::AnimationCurve empty;
    // A null pointer is written as a default curve, so it decodes to a curve object and not to
    // null.
    const engine::AnimationCurve& c = curve ? *curve : empty;
    put(t, "length", R::IntToString(c.length()));
    put(t, "preWrapMode", R::WrapModeToString(c.preWrapMode));
    put(t, "postWrapMode", R::WrapModeToString(c.postWrapMode));
    for (int i = 0; i < c.length(); ++i) encodeKey(t, i, c[i]);
}

// ---- Decoding, one reader per kind -----------------------------------------------------------------

const std::string& data(const Table& t) { return memberText(t, "data"); }

OptionalText readText(const Table& t) {
    const JsonValue* value = t.find("data");
    // A missing member counts as none here, whereas for a number or a boolean it throws; a table
    // under "data" still throws, from memberText.
    if (!value || value->isNull()) return std::nullopt;
    return memberText(t, "data");
}

engine::Color32 readColor32(const Table& t) {
    auto byte = [&](const char* name) { return R::StringToByte(memberText(t, name)); };
    return {byte("r"), byte("g"), byte("b"), byte("a")};
}

engine::Keyframe readKey(const Table& t, int i) {
    auto number = [&](const char* member) { return R::StringToFloat(memberText(t, keyMember(i, member))); };
    float time = number("_time"), value = number("_value");
    R::StringToInt(memberText(t, keyMember(i, "_tangentMode")));  // must parse, though no key keeps it
    float in = number("_inTangent"), out = number("_outTangent");
    return {time, value, in, out};
}

CurvePtr readCurve(const Table& t) {
    auto curve = std::make_shared<engine::AnimationCurve>();
    int length = R::StringToInt(memberText(t, "length"));
    curve->preWrapMode = R::StringToWrapMode(memberText(t, "preWrapMode"));
    curve->postWrapMode = R::StringToWrapMode(memberText(t, "postWrapMode"));
    // A length of "2" needs the members of k0 and k1, and a gap throws; zero or less reads no
    // keys.
    for (int i = 0; i < length; ++i) curve->addKey(readKey(t, i));
    return curve;
}

R::Value readValue(R::DataType type, const Table& t) {
    using D = R::DataType;
    // Each converter returns exactly the variant alternative of its kind, so the index of the
    // result equals type. If the Short case returned an int32, the record would become an Int.
    switch (type) {
        case D::Bool:
            return R::StringToBool(data(t));
        case D::Short:
            return R::StringToShort(data(t));
        case D::Int:
            return R::StringToInt(data(t));
        case D::Long:
            return R::StringToLong(data(t));
        case D::Float:
            return R::StringToFloat(data(t));
        case D::Double:
            return R::StringToDouble(data(t));
        case D::Vector2:
            return readFloats<engine::Vector2, 2>(t, xyzw);
        case D::Vector3:
            return readFloats<engine::Vector3, 3>(t, xyzw);
        case D::Vector4:
            return readFloats<engine::Vector4, 4>(t, xyzw);
        case D::Quaternion:
            return readFloats<engine::Quaternion, 4>(t, xyzw);
        case D::Color:
            return readFloats<engine::Color, 4>(t, rgba);
        case D::Color32:
            return readColor32(t);
        case D::String:
            return readText(t);
        case D::AnimationCurve:
            return readCurve(t);
        case D::Unintialised:
            break;
    }
    // This is std::monostate, the empty record; unknown type names end here too, since
    // StringToDataType maps them to Unintialised.
    return {};
}

}  // namespace

std::shared_ptr<VVDataRecord> VVDataRecord::FromHashtable(const Table& table) {
    return std::make_shared<VVDataRecord>(table);
}

Table VVDataRecord::EncodeToCollection() const {
    Table table;
    put(table, "type", std::string(DataTypeToString(Type())));
    // An empty record adds nothing, so its table has "type" alone; a short of 5 gives "type"
    // "Short" and "data" "5".
    std::visit([&](const auto& value) { encode(table, value); }, data_);
    return table;
}

void VVDataRecord::DecodeFromCollection(const Table& table) {
    // The new value is fully read before it is assigned, so a throw while reading leaves the old
    // one in place.
    data_ = readValue(StringToDataType(memberText(table, "type")), table);
}

}  // namespace Tarnwick::Collections
