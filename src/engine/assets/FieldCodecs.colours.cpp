// Field readers for colours and what varies over time: curves and gradients.
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/NodeReading.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Gradient.hpp"

namespace engine {

using detail::expectKind;
using detail::readFloat;

// ---- Colours ----------------------------------------------------------------------------------

namespace {

constexpr std::string_view colourForms = R"(a colour "#RRGGBB", "#RRGGBBAA" or a list [r, g, b, a])";

// Leaves the colour untouched on failure and tells the caller, which may have to convert it first.
// The '#' is required here, whatever fromHex itself would accept.
bool readHex(const Node& node, Color& out, LoadContext& context) {
    const std::optional<Color> colour =
        node.asText().starts_with('#') ? Color::fromHex(node.asText()) : std::nullopt;
    if (!colour)
        context.error(node, fmt::format("expected {}, found \"{}\"", colourForms, node.asText()));
    else
        out = *colour;
    return colour.has_value();
}

// Reports the error itself, so callers only need to return.
bool isColourList(const Node& node, LoadContext& context) {
    if (node.isArray() && (node.size() == 3 || node.size() == 4)) return true;
    context.error(node, fmt::format("expected {}, found {}", colourForms, detail::describeKind(node.kind())));
    return false;
}

}  // namespace

void FieldCodec<Color>::read(Color& out, const Node& node, LoadContext& context) {
    if (node.isText()) {
        readHex(node, out, context);
        return;
    }
    if (!isColourList(node, context)) return;
    // A list of three leaves the alpha at 1: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
    float channels[4] = {0, 0, 0, 1};
    bool ok = true;
    // The read stands before "&& ok" so that it runs for every channel, and one load reports all
    // the bad ones. The colour changes only when all were good.
    for (std::size_t i = 0; i < node.size(); ++i) ok = readFloat(node[i], channels[i], context) && ok;
    if (ok) out = Color(channels[0], channels[1], channels[2], channels[3]);
}
Value FieldCodec<Color>::get(const Color& value) { return value; }
bool FieldCodec<Color>::set(Color& value, const Value& from) {
    if (from.kind() != Value::Kind::colour) return false;
    value = from.asColor();
    return true;
}

// Lists are written in whole numbers from 0 to 255 here, unlike those of Color, whose opaque alpha
// is 1. Hex texts are the same for both.
void FieldCodec<Color32>::read(Color32& out, const Node& node, LoadContext& context) {
    Color colour;
    if (node.isText()) {
        if (readHex(node, colour, context)) out = Color32(colour);
        return;
    }
    if (!isColourList(node, context)) return;
    double channels[4] = {0, 0, 0, 255};
    bool ok = true;
    for (std::size_t i = 0; i < node.size(); ++i)
        ok = detail::readWhole(node[i], 0, 255, channels[i], context) && ok;
    if (!ok) return;
    // The range check in readWhole is what lets these casts fit a byte.
    auto byte = [&](int i) { return static_cast<std::uint8_t>(channels[i]); };
    out = Color32(byte(0), byte(1), byte(2), byte(3));
}
Value FieldCodec<Color32>::get(const Color32& value) { return value.toColor(); }
bool FieldCodec<Color32>::set(Color32& value, const Value& from) {
    if (from.kind() != Value::Kind::colour) return false;
    // A Value holds its colour as a Color, so the bytes are converted on the way out in get and
    // back again here.
    value = Color32(from.asColor());
    return true;
}

// ---- Curves: keys [time, value] or [time, value, inTangent, outTangent] -----------------------

namespace {

constexpr EnumName wrapNames[] = {{"clamp", static_cast<int>(WrapMode::clamp)},
                                  {"loop", static_cast<int>(WrapMode::loop)},
                                  {"pingPong", static_cast<int>(WrapMode::pingPong)}};

void readKey(AnimationCurve& curve, const Node& node, LoadContext& context) {
    // Three numbers are refused, as tangents come only in pairs.
    if (!node.isArray() || (node.size() != 2 && node.size() != 4)) {
        context.error(node, "a key is [time, value] or [time, value, inTangent, outTangent]");
        return;
    }
    float v[4] = {};
    bool ok = true;
    for (std::size_t i = 0; i < node.size(); ++i) ok = readFloat(node[i], v[i], context) && ok;
    if (!ok) return;
    const int added =
        node.size() == 2 ? curve.addKey(v[0], v[1]) : curve.addKey(Keyframe(v[0], v[1], v[2], v[3]));
    // A negative result means that the curve did not take the key. The error is noted and the keys
    // after it are still read.
    if (added < 0) context.error(node, fmt::format("the curve has a key at time {} already", v[0]));
}

template <class E>
void readNamed(E& out, std::span<const EnumName> names, const Node& node, LoadContext& context) {
    // Goes through an int because the name tables hold ints. It starts from the current value, so
    // if the reading sets nothing, the enumeration stays as it was.
    int value = static_cast<int>(out);
    readEnumeration(value, names, node, context);
    out = static_cast<E>(value);
}

/// The keys of a curve written as an object, whose wrap modes it sets; null when it has none.
const Node* readCurveObject(AnimationCurve& curve, const Node& node, LoadContext& context) {
    // Points into the node that was passed in, so it is valid only as long as that node. The keys
    // are read by the caller after the loop, which lets the wrap modes stand before or after them.
    const Node* keys = nullptr;
    for (const auto& [key, value] : node.members()) {
        if (key == "keys")
            keys = &value;
        else if (key == "preWrap")
            readNamed(curve.preWrapMode, wrapNames, value, context);
        else if (key == "postWrap")
            readNamed(curve.postWrapMode, wrapNames, value, context);
        else
            context.error(
                value, fmt::format(R"(a curve has no "{}"; it has "keys", "preWrap" and "postWrap")", key));
    }
    if (!keys) context.error(node, R"(a curve needs its "keys")");
    return keys;
}

}  // namespace

void FieldCodec<AnimationCurve>::read(AnimationCurve& out, const Node& node, LoadContext& context) {
    // Built aside, so that a missing or wrongly typed key list leaves the field as it was. A
    // single bad key is only left out: the curve of the remaining keys still replaces the old one.
    AnimationCurve curve;
    // A bare list is the short form of an object with "keys" alone; the wrap modes then stay at
    // the curve's defaults.
    const Node* keys = node.isObject() ? readCurveObject(curve, node, context) : &node;
    if (!keys || !expectKind(*keys, Node::Kind::array, "a list of keys", context)) return;
    for (const Node& key : keys->items()) readKey(curve, key, context);
    out = std::move(curve);
}
// Curves have no form as a Value: reading one gives an empty Value, and setting one is always
// refused.
Value FieldCodec<AnimationCurve>::get(const AnimationCurve&) { return {}; }
bool FieldCodec<AnimationCurve>::set(AnimationCurve&, const Value&) { return false; }

// ---- Gradients: [[time, colour], ...] or {"colours": [...], "alphas": [...], "mode": ...} -----

namespace {

constexpr EnumName gradientModes[] = {{"blend", static_cast<int>(Gradient::Mode::blend)},
                                      {"fixed", static_cast<int>(Gradient::Mode::fixed)}};

/// [time, value] pairs, each value read by `readValue`.
template <class Read>
void readTimed(const Node& node, LoadContext& context, Read readValue) {
    // A node that is no list gives one error and no keys. Inside a list each bad key is reported
    // by itself and the others still count, but a key whose time is bad does not have its value
    // read.
    if (!expectKind(node, Node::Kind::array, "a list of [time, value] keys", context)) return;
    for (const Node& key : node.items()) {
        float time = 0;
        if (!key.isArray() || key.size() != 2)
            context.error(key, "a key is [time, value]");
        else if (readFloat(key[0], time, context))
            readValue(time, key[1]);
    }
}

// Gathers both lists and the mode first, because the Gradient is constructed from all three at
// once.
struct GradientKeys {
    std::vector<GradientColorKey> colours;
    std::vector<GradientAlphaKey> alphas;
    Gradient::Mode mode = Gradient::Mode::blend;
};

/// Colour keys; with `withAlphas` their colours' alphas are the alpha keys too.
void readColourKeys(const Node& node, GradientKeys& keys, bool withAlphas, LoadContext& context) {
    readTimed(node, context, [&](float time, const Node& value) {
        // A colour that cannot be read still adds its key, in white, after the error is reported.
        // A bad alpha in readAlphaKeys adds none.
        Color colour = Color::white();
        FieldCodec<Color>::read(colour, value, context);
        keys.colours.push_back({colour, time});
        // In the short form one entry feeds both lists: [0, [1, 0, 0, 0.5]] gives a red colour key
        // and an alpha key of 0.5, both at time 0.
        if (withAlphas) keys.alphas.push_back({colour.a, time});
    });
}

void readAlphaKeys(const Node& node, GradientKeys& keys, LoadContext& context) {
    readTimed(node, context, [&](float time, const Node& value) {
        float alpha = 1;
        if (readFloat(value, alpha, context)) keys.alphas.push_back({alpha, time});
    });
}

void readGradientObject(const Node& node, GradientKeys& keys, LoadContext& context) {
    for (const auto& [key, value] : node.members()) {
        // In the object form the alpha within a colour makes no alpha key; those come from
        // "alphas" alone.
        if (key == "colours")
            readColourKeys(value, keys, false, context);
        else if (key == "alphas")
            readAlphaKeys(value, keys, context);
        else if (key == "mode")
            readNamed(keys.mode, gradientModes, value, context);
        else
            context.error(
                value, fmt::format(R"(a gradient has no "{}"; it has "colours", "alphas" and "mode")", key));
    }
}

}  // namespace

void FieldCodec<Gradient>::read(Gradient& out, const Node& node, LoadContext& context) {
    GradientKeys keys;
    if (node.isArray())
        readColourKeys(node, keys, true, context);
    else if (expectKind(node, Node::Kind::object, "a list of [time, colour] keys or an object", context))
        readGradientObject(node, keys, context);
    // Unlike a curve, the gradient is replaced even after errors, with whatever keys were
    // gathered. A node that is neither list nor object gives one built from empty lists.
    out = Gradient(std::move(keys.colours), std::move(keys.alphas), keys.mode);
}
// As with curves, there is no Value form: get returns an empty one and set changes nothing.
Value FieldCodec<Gradient>::get(const Gradient&) { return {}; }
bool FieldCodec<Gradient>::set(Gradient&, const Value&) { return false; }

}  // namespace engine
