/*
 * Turns content nodes into field values and moves simple values to and from Value for reflection.
 * The readers report a mismatch through the LoadContext and return normally, so one load can
 * gather many errors. They share a few checks for kind, range and list length, and apart from
 * Bounds they leave the field as it was when its node is wrong. The set methods report nothing:
 * they return false and leave the field alone when the kind does not fit.
 */
#include "engine/scene/FieldCodecs.hpp"

#include <cfloat>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/NodeReading.hpp"
#include "engine/values/Bounds.hpp"
#include "engine/values/Rect.hpp"

namespace engine {

namespace detail {

std::string_view describeKind(Node::Kind kind) {
    // Indexed by the value of Node::Kind, so the order here must follow that enumeration, and a
    // new kind needs its own entry.
    static constexpr std::string_view names[] = {"null",   "true or false", "a number",
                                                 "a text", "a list",        "an object"};
    return names[static_cast<int>(kind)];
}

bool expectKind(const Node& node, Node::Kind kind, std::string_view what, LoadContext& context) {
    if (node.kind() == kind) return true;
    context.error(node, fmt::format("expected {}, found {}", what, describeKind(node.kind())));
    return false;
}

bool readFloat(const Node& node, float& out, LoadContext& context) {
    if (!expectKind(node, Node::Kind::number, "a number", context)) return false;
    // Checked while still a double, because converting a value outside float's range is undefined:
    // 1e39 is reported here and never reaches the cast.
    if (std::abs(node.asNumber()) > FLT_MAX) {
        context.error(node, "number too large for a float");
        return false;
    }
    out = static_cast<float>(node.asNumber());
    return true;
}

bool readFloats(const Node& node, std::span<float> out, LoadContext& context) {
    // The length must match exactly, neither shorter nor longer, so the loop below can index both
    // sides by the same count.
    if (!node.isArray() || node.size() != out.size()) {
        context.error(node, fmt::format("expected a list of {} numbers, found {}", out.size(),
                                        describeKind(node.kind())));
        return false;
    }
    bool ok = true;
    // readFloat stands before ok so that it runs for each item even after a failure: two bad items
    // in one list give two errors. Good items are still written to out, so callers pass a scratch
    // array and use it only on true.
    for (std::size_t i = 0; i < out.size(); ++i) ok = readFloat(node[i], out[i], context) && ok;
    return ok;
}

// Both ends of the range are allowed. The result stays a double, and a caller passing INT_MIN and
// INT_MAX can then cast it to int without overflow.
bool readWhole(const Node& node, double low, double high, double& out, LoadContext& context) {
    if (!expectKind(node, Node::Kind::number, "a whole number", context)) return false;
    const double value = node.asNumber();
    // 3.0 counts as whole, while 2.5 is truncated to 2, differs from itself and is refused.
    if (std::trunc(value) != value || value < low || value > high) {
        context.error(node, fmt::format("expected a whole number from {} to {}", low, high));
        return false;
    }
    out = value;
    return true;
}

}  // namespace detail

using detail::expectKind;
using detail::readFloat;
using detail::readFloats;

bool expectArray(const Node& node, LoadContext& context) {
    return expectKind(node, Node::Kind::array, "a list", context);
}

std::size_t listSize(const Node& node) { return node.size(); }

const Node* listItem(const Node& node, std::size_t index) {
    const Node& item = node[index];
    return item.isNull() ? nullptr : &item;
}

void readEnumeration(int& out, std::span<const EnumName> names, const Node& node, LoadContext& context) {
    // A number is taken as it is, without a look at the names: 7 is accepted even when the names
    // cover only 0 and 1. This is also the one form that works for an enumeration without names.
    if (node.isNumber()) {
        double value = 0;
        if (detail::readWhole(node, INT_MIN, INT_MAX, value, context)) out = static_cast<int>(value);
        return;
    }
    if (!expectKind(node, Node::Kind::text, "a value name or a number", context)) return;
    // The match is exact, including case, and the first entry wins if a name is listed twice.
    for (const EnumName& name : names) {
        if (name.name == node.asText()) {
            out = name.value;
            return;
        }
    }
    std::string known;
    // The separator depends on what is already there: "box" is added bare, then "sphere" makes it
    // "box, sphere".
    for (const EnumName& name : names) known += fmt::format("{}{}", known.empty() ? "" : ", ", name.name);
    context.error(node, fmt::format("unknown value \"{}\"; expected one of: {}", node.asText(), known));
}

// ---- Numbers and texts ------------------------------------------------------------------------

void FieldCodec<bool>::read(bool& out, const Node& node, LoadContext& context) {
    if (expectKind(node, Node::Kind::boolean, "true or false", context)) out = node.asBool();
}
Value FieldCodec<bool>::get(const bool& value) { return value; }
bool FieldCodec<bool>::set(bool& value, const Value& from) {
    // No conversion between kinds: an integer 1 does not set a bool.
    if (from.kind() != Value::Kind::boolean) return false;
    value = from.asBool();
    return true;
}

void FieldCodec<int>::read(int& out, const Node& node, LoadContext& context) {
    double value = 0;
    if (detail::readWhole(node, INT_MIN, INT_MAX, value, context)) out = static_cast<int>(value);
}
Value FieldCodec<int>::get(const int& value) { return value; }
bool FieldCodec<int>::set(int& value, const Value& from) {
    if (from.kind() != Value::Kind::integer) return false;
    value = from.asInt();
    return true;
}

namespace {
// Tools may set a real field from a whole number.
template <class R>
bool setReal(R& value, const Value& from) {
    // The target is written only in a branch whose kind fits, so a refused Value leaves it
    // unchanged.
    if (from.kind() == Value::Kind::real)
        value = static_cast<R>(from.asFloat());
    else if (from.kind() == Value::Kind::integer)
        value = static_cast<R>(from.asInt());
    else
        return false;
    return true;
}
}  // namespace

void FieldCodec<float>::read(float& out, const Node& node, LoadContext& context) {
    readFloat(node, out, context);
}
Value FieldCodec<float>::get(const float& value) { return value; }
bool FieldCodec<float>::set(float& value, const Value& from) { return setReal(value, from); }

void FieldCodec<double>::read(double& out, const Node& node, LoadContext& context) {
    // Needs no range check like readFloat's, as the number is not narrowed.
    if (expectKind(node, Node::Kind::number, "a number", context)) out = node.asNumber();
}
// Reals pass through Value as floats, so a get followed by a set can lose digits: 16777217.0 comes
// back as 16777216.0.
Value FieldCodec<double>::get(const double& value) { return static_cast<float>(value); }
bool FieldCodec<double>::set(double& value, const Value& from) { return setReal(value, from); }

void FieldCodec<std::string>::read(std::string& out, const Node& node, LoadContext& context) {
    if (expectKind(node, Node::Kind::text, "a text", context)) out = node.asText();
}
Value FieldCodec<std::string>::get(const std::string& value) { return value; }
bool FieldCodec<std::string>::set(std::string& value, const Value& from) {
    if (from.kind() != Value::Kind::text) return false;
    value = from.asText();
    return true;
}

void FieldCodec<KeptText>::read(KeptText& out, const Node& node, LoadContext& context) {
    if (expectKind(node, Node::Kind::text, "a text", context)) out.assign(node.asText());
}
Value FieldCodec<KeptText>::get(const KeptText& value) { return value.str(); }
bool FieldCodec<KeptText>::set(KeptText& value, const Value& from) {
    if (from.kind() != Value::Kind::text) return false;
    value.assign(from.asText());
    return true;
}

void FieldCodec<std::optional<std::string>>::read(std::optional<std::string>& out, const Node& node,
                                                  LoadContext& context) {
    // Null has to be tested before the kind check, which would report it as an error. An empty
    // text is not null: it gives an optional that holds an empty string.
    if (node.isNull())
        out.reset();
    else if (expectKind(node, Node::Kind::text, "a text or null", context))
        out = node.asText();
}
Value FieldCodec<std::optional<std::string>>::get(const std::optional<std::string>& value) {
    // An empty optional becomes a none Value, which set below turns back into an empty optional.
    return value ? Value(*value) : Value();
}
bool FieldCodec<std::optional<std::string>>::set(std::optional<std::string>& value, const Value& from) {
    if (from.isNone())
        value.reset();
    else if (from.kind() == Value::Kind::text)
        value = from.asText();
    else
        return false;
    return true;
}

// ---- Vectors, rotations and shapes: lists of numbers -----------------------------------------

void FieldCodec<Vector2>::read(Vector2& out, const Node& node, LoadContext& context) {
    float v[2];
    // The scratch array is used only when both numbers were read, so a list with one bad item
    // never changes half of the vector. The other list-shaped types below work the same way.
    if (readFloats(node, v, context)) out = Vector2{v[0], v[1]};
}
// Like the other shapes here, it is not reflected: get gives a none Value and set refuses
// everything.
Value FieldCodec<Vector2>::get(const Vector2&) { return {}; }
bool FieldCodec<Vector2>::set(Vector2&, const Value&) { return false; }

void FieldCodec<Vector3>::read(Vector3& out, const Node& node, LoadContext& context) {
    float v[3];
    if (readFloats(node, v, context)) out = Vector3{v[0], v[1], v[2]};
}
Value FieldCodec<Vector3>::get(const Vector3&) { return {}; }
bool FieldCodec<Vector3>::set(Vector3&, const Value&) { return false; }

void FieldCodec<Vector4>::read(Vector4& out, const Node& node, LoadContext& context) {
    float v[4];
    if (readFloats(node, v, context)) out = Vector4{v[0], v[1], v[2], v[3]};
}
Value FieldCodec<Vector4>::get(const Vector4&) { return {}; }
bool FieldCodec<Vector4>::set(Vector4&, const Value&) { return false; }

void FieldCodec<Quaternion>::read(Quaternion& out, const Node& node, LoadContext& context) {
    // Three angles, not the four components of a quaternion: a list of four numbers is reported as
    // an error.
    float v[3];
    if (readFloats(node, v, context)) out = Quaternion::euler(Vector3{v[0], v[1], v[2]});
}
Value FieldCodec<Quaternion>::get(const Quaternion&) { return {}; }
bool FieldCodec<Quaternion>::set(Quaternion&, const Value&) { return false; }

void FieldCodec<Rect>::read(Rect& out, const Node& node, LoadContext& context) {
    float v[4];
    if (readFloats(node, v, context)) out = Rect{v[0], v[1], v[2], v[3]};
}
Value FieldCodec<Rect>::get(const Rect&) { return {}; }
bool FieldCodec<Rect>::set(Rect&, const Value&) { return false; }

void FieldCodec<Bounds>::read(Bounds& out, const Node& node, LoadContext& context) {
    if (!expectKind(node, Node::Kind::object, R"(an object {"center": [x, y, z], "size": [x, y, z]})",
                    context))
        return;
    // Either key may be left out, and its part then keeps this starting value.
    Vector3 center{}, size{};
    // The loop goes on after an error, so a bad center, a bad size and an unknown key are all
    // reported in one pass.
    for (const auto& [key, value] : node.members()) {
        if (key == "center")
            FieldCodec<Vector3>::read(center, value, context);
        else if (key == "size")
            FieldCodec<Vector3>::read(size, value, context);
        else
            context.error(value,
                          fmt::format("bounds have no \"{}\"; they have \"center\" and \"size\"", key));
    }
    // Written even after an error in a member, and always as a whole: content that gives only
    // "size" also replaces the field's earlier center with the starting value above.
    out = Bounds(center, size);
}
Value FieldCodec<Bounds>::get(const Bounds&) { return {}; }
bool FieldCodec<Bounds>::set(Bounds&, const Value&) { return false; }

}  // namespace engine
