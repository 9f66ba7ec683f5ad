// Field readers for what ties content together: described fields, layer masks, message values and
// the calls that events make.
#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/NodeReading.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"

namespace engine {

using detail::expectKind;

// ---- Described fields -------------------------------------------------------------------------

namespace {

// Joins the names for an error message: two fields "a" and "b" give "a, b", and a type without
// fields gives "none".
std::string fieldNames(const TypeInfo& type) {
    std::string names;
    for (const FieldInfo* field : type.fields())
        names += fmt::format("{}{}", names.empty() ? "" : ", ", field->name());
    return names.empty() ? "none" : names;
}

void reportMissing(const TypeInfo& type, const Node& node, LoadContext& context) {
    for (const FieldInfo* field : type.fields()) {
        // Only absence counts: a required field written as null is found, and what null means is
        // left to that field's own reader. The error stands at the whole object, since a missing
        // member has no place.
        if (field->isRequired() && !node.find(field->name()))
            context.error(node, fmt::format("{} needs the field \"{}\"", type.name(), field->name()));
    }
}

}  // namespace

// Goes by the written members, not by the type's fields, so a field that is not written keeps the
// value the owner already has. `owner` is untyped here and must point to an object that `type`
// describes.
void readFields(const TypeInfo& type, void* owner, const Node& node, LoadContext& context,
                std::span<const std::string_view> ignoredKeys) {
    // The message is made only for a fault: every component of every scene comes through here.
    if (!node.isObject()) {
        expectKind(node, Node::Kind::object, fmt::format("an object with the fields of {}", type.name()),
                   context);
        return;
    }
    for (const auto& [key, value] : node.members()) {
        // Ignored keys are passed over before the field look-up, so they neither fill a field nor
        // count as unknown.
        if (std::ranges::find(ignoredKeys, key) != ignoredKeys.end()) continue;
        if (const FieldInfo* field = type.findField(key))
            field->read(owner, value, context);
        else
            context.error(value, fmt::format("{} has no field \"{}\"; its fields: {}", type.name(), key,
                                             fieldNames(type)));
    }
    reportMissing(type, node, context);
}

// ---- Layer masks ------------------------------------------------------------------------------

void FieldCodec<LayerMask>::read(LayerMask& out, const Node& node, LoadContext& context) {
    // A number is the mask itself: 5 sets bits 0 and 2. A double holds each whole number up to
    // 0xFFFFFFFF exactly, so no bit is lost on the way, and a number that fails the check leaves
    // the mask as it was.
    if (node.isNumber()) {
        double bits = 0;
        if (detail::readWhole(node, 0, 0xFFFFFFFF, bits, context))
            out.bits = static_cast<std::uint32_t>(bits);
        return;
    }
    if (!expectKind(node, Node::Kind::array, "a list of layer names or a number", context)) return;
    // A list replaces the old mask, so an empty list means no layers. Layers of index 0 and 3 give
    // 1 | 8 = 9; a bad entry is reported and skipped, and the rest still count.
    out.bits = 0;
    for (const Node& name : node.items()) {
        if (!expectKind(name, Node::Kind::text, "a layer name", context)) continue;
        const int layer = context.world().physics().layerIndex(name.asText());
        if (layer < 0)
            context.error(name, fmt::format("unknown layer \"{}\"", name.asText()));
        else
            out.bits |= 1u << layer;
    }
}
// A mask with its top bit set comes out negative, 0xFFFFFFFF as -1; set casts it back to the same
// bits.
Value FieldCodec<LayerMask>::get(const LayerMask& value) { return static_cast<int>(value.bits); }
bool FieldCodec<LayerMask>::set(LayerMask& value, const Value& from) {
    if (from.kind() != Value::Kind::integer) return false;
    value.bits = static_cast<std::uint32_t>(from.asInt());
    return true;
}

// ---- Message values ---------------------------------------------------------------------------

namespace {

// A colour or a reference is written as an object of one key, so that texts stay plain texts.
void readTaggedValue(Value& out, const Node& node, LoadContext& context) {
    // The object must have exactly one key, so a known key beside another one is refused. The size
    // test comes first because members()[0] needs a member to exist.
    if (node.members().size() == 1 && node.members()[0].first == "colour") {
        Color colour;
        FieldCodec<Color>::read(colour, node.members()[0].second, context);
        out = colour;
    } else if (node.members().size() == 1 && node.members()[0].first == "reference") {
        // The value is filled in when the reference is resolved, which may be after this returns,
        // so `out` must not move before then. The list of event calls is sized before its
        // arguments are read for this reason too.
        context.resolveReference(node.members()[0].second, typeid(Object).name(), [&out](Object* named) {
            out = Value(named);
            return true;
        });
    } else {
        context.error(
            node,
            R"(expected a value: null, true, false, a number, a text, {"colour": ...} or {"reference": ...})");
    }
}

// "3" is an int, "3.0" a float: receivers read only the kind they take.
void readNumber(Value& out, const Node& node, LoadContext& context) {
    if (node.isInteger()) {
        int whole = 0;
        FieldCodec<int>::read(whole, node, context);
        out = whole;
    } else {
        float real = 0;
        detail::readFloat(node, real, context);
        out = real;
    }
}

}  // namespace

void FieldCodec<Value>::read(Value& out, const Node& node, LoadContext& context) {
    switch (node.kind()) {
        case Node::Kind::null:
            out = Value();
            break;
        case Node::Kind::boolean:
            out = node.asBool();
            break;
        case Node::Kind::number:
            readNumber(out, node, context);
            break;
        case Node::Kind::text:
            // Made into a string of its own, because asText only views memory that belongs to the
            // document.
            out = std::string(node.asText());
            break;
        case Node::Kind::object:
            readTaggedValue(out, node, context);
            break;
        case Node::Kind::array:
            // The value keeps what it held before; the error is the only effect.
            context.error(node, "a value cannot be a list");
            break;
    }
}
void FieldCodec<Value>::remap(Value& value, const CopyContext& context) {
    // A value that holds no object is left as it is, so callers can pass any value without looking
    // at its kind.
    if (Object* target = value.asObject().get()) value = Value(context.map(target));
}
Value FieldCodec<Value>::get(const Value& value) { return value; }
// Takes a value of any kind, so the kind held may change with it.
bool FieldCodec<Value>::set(Value& value, const Value& from) {
    value = from;
    return true;
}

}  // namespace engine
