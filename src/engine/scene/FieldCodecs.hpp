#pragma once
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Events.hpp"
#include "engine/scene/KeptText.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Value.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"
#include "engine/values/Vector4.hpp"

namespace engine {

// Field types that only the components having them need in full.
class AnimationCurve;
struct Bounds;
class Gradient;
struct Rect;

class Node;
class Object;
class SceneObject;
class TypeInfo;
class World;
template <class T>
class Type;

/// What a field reader needs from the loader: a place to report, and references resolved once the
/// whole tree is built.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// Records a content error at the node's place; the load fails once it is over.
    virtual void error(const Node& node, std::string message) = 0;
    /// Resolves the reference written at `node` after the tree is built. `assign` gets the
    /// object named (a scene object, template or asset), or null for a written null, and returns
    /// false when it is not of the kind the field wants.
    virtual void resolveReference(const Node& node, std::string_view wanted,
                                  std::function<bool(Object*)> assign) = 0;
    virtual World& world() = 0;
};

/// What a copy's fields need: the copy of an object inside the copied tree, or the object itself
/// when it lies outside (other templates and assets stay shared).
class CopyContext {
public:
    virtual ~CopyContext() = default;
    virtual Object* map(Object* source) const = 0;
};

/// Names of an enumeration's values, for content. Declare next to the enumeration:
///   inline std::span<const engine::EnumName> enumNames(Shape) {
///       static constexpr engine::EnumName names[] = {{"box", 0}, {"sphere", 1}};
///       return names;
///   }
struct EnumName {
    std::string_view name;
    int value;
};

/// A set of layers, as content writes it: a list of layer names or a number.
struct LayerMask {
    std::uint32_t bits = 0;
    bool contains(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u) != 0; }
    bool operator==(const LayerMask&) const = default;
};

/// How a field's value type is read from content, carried by a copy and reflected.
/// Specialised below for every type a field may have; a record type with a static
/// `describe(Type<R>&)` is read field by field.
template <class M, class Enable = void>
struct FieldCodec;

namespace detail {
template <class M>
struct PlainCodec {
    static void remap(M&, const CopyContext&) {}
    static Value get(const M&) { return {}; }
    static bool set(M&, const Value&) { return false; }
};
}  // namespace detail

// The macros' first argument is a type, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ENGINE_PLAIN_CODEC(M, kindName)                                   \
    template <>                                                           \
    struct FieldCodec<M> : detail::PlainCodec<M> {                        \
        static void read(M& out, const Node& node, LoadContext& context); \
        static Value get(const M& value);                                 \
        static bool set(M& value, const Value& from);                     \
        static constexpr std::string_view kind() { return kindName; }     \
    }

ENGINE_PLAIN_CODEC(bool, "bool");
ENGINE_PLAIN_CODEC(int, "int");
ENGINE_PLAIN_CODEC(float, "float");
ENGINE_PLAIN_CODEC(double, "double");
ENGINE_PLAIN_CODEC(std::string, "text");
ENGINE_PLAIN_CODEC(std::optional<std::string>, "optionalText");
ENGINE_PLAIN_CODEC(KeptText, "text");
ENGINE_PLAIN_CODEC(Vector2, "vector2");
ENGINE_PLAIN_CODEC(Vector3, "vector3");
ENGINE_PLAIN_CODEC(Vector4, "vector4");
ENGINE_PLAIN_CODEC(Quaternion, "rotation");  // written as Euler degrees [x, y, z]
ENGINE_PLAIN_CODEC(Color, "colour");         // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
ENGINE_PLAIN_CODEC(Color32, "colour32");
ENGINE_PLAIN_CODEC(Rect, "rect");
ENGINE_PLAIN_CODEC(Bounds, "bounds");
ENGINE_PLAIN_CODEC(AnimationCurve, "curve");
ENGINE_PLAIN_CODEC(Gradient, "gradient");
ENGINE_PLAIN_CODEC(LayerMask, "layerMask");
#undef ENGINE_PLAIN_CODEC

// These two may hold references, which a copy points into the copied tree.
#define ENGINE_REFERRING_CODEC(M, kindName)                               \
    template <>                                                           \
    struct FieldCodec<M> {                                                \
        static void read(M& out, const Node& node, LoadContext& context); \
        static void remap(M& value, const CopyContext& context);          \
        static Value get(const M& value);                                 \
        static bool set(M& value, const Value& from);                     \
        static constexpr std::string_view kind() { return kindName; }     \
    }

ENGINE_REFERRING_CODEC(Value, "value");
ENGINE_REFERRING_CODEC(EventList, "event");  // a list of calls, each "/Path:Component.operation"
#undef ENGINE_REFERRING_CODEC
// NOLINTEND(bugprone-macro-parentheses)

/// Reads an enumeration by value name (when it declares `enumNames`) or by number.
void readEnumeration(int& out, std::span<const EnumName> names, const Node& node, LoadContext& context);

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    enumNames(e);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : detail::PlainCodec<E> {
    static void read(E& out, const Node& node, LoadContext& context) {
        int value = static_cast<int>(out);
        if constexpr (NamedEnum<E>)
            readEnumeration(value, enumNames(E{}), node, context);
        else
            readEnumeration(value, {}, node, context);
        out = static_cast<E>(value);
    }
    static Value get(const E& value) { return static_cast<int>(value); }
    static bool set(E& value, const Value& from) {
        if (from.kind() != Value::Kind::integer) return false;
        value = static_cast<E>(from.asInt());
        return true;
    }
    static constexpr std::string_view kind() { return "enumeration"; }
};

/// A reference to a scene object, a component (found on the object named), a template or an asset.
template <class U>
struct FieldCodec<Ref<U>> {
    static void read(Ref<U>& out, const Node& node, LoadContext& context);
    static void remap(Ref<U>& value, const CopyContext& context) {
        if (U* target = value.get()) value = Ref<U>(dynamic_cast<U*>(context.map(target)));
    }
    static Value get(const Ref<U>& value) { return Value(value); }
    static bool set(Ref<U>& value, const Value& from) {
        if (from.kind() != Value::Kind::reference && !from.isNone()) return false;
        value = from.template asRef<U>();
        return true;
    }
    static constexpr std::string_view kind() { return "reference"; }
};

/// A list, in the heap or in object memory; null entries are default values (a none reference).
template <class X, class A>
struct FieldCodec<std::vector<X, A>> {
    static void read(std::vector<X, A>& out, const Node& node, LoadContext& context);
    static void remap(std::vector<X, A>& value, const CopyContext& context) {
        for (X& item : value) FieldCodec<X>::remap(item, context);
    }
    static Value get(const std::vector<X, A>&) { return {}; }
    static bool set(std::vector<X, A>&, const Value&) { return false; }
    static constexpr std::string_view kind() { return "list"; }
};

/// A nested record: a struct with a static `describe(Type<R>&)`, read field by field.
template <class R>
requires requires(Type<R>& type) { R::describe(type); }
struct FieldCodec<R> {
    static void read(R& out, const Node& node, LoadContext& context);
    static void remap(R& value, const CopyContext& context);
    static Value get(const R&) { return {}; }
    static bool set(R&, const Value&) { return false; }
    static constexpr std::string_view kind() { return "record"; }
};

/// Reads the members of a content object into the described fields of `owner`: an unknown key, a
/// required field left out, or a value of the wrong kind is an error at its place.
void readFields(const TypeInfo& type, void* owner, const Node& node, LoadContext& context,
                std::span<const std::string_view> ignoredKeys = {});
/// Carries every described field from `source` to `target`, references mapped into the copy.
void copyFields(const TypeInfo& type, void* target, const void* source, const CopyContext& context);
/// Whether `node` is an array; reports an error at it when not.
bool expectArray(const Node& node, LoadContext& context);
/// The number of items of the array `node`, and its item at `index`, or null where the content
/// wrote null: what the list reader needs of a node, without the node's class.
std::size_t listSize(const Node& node);
const Node* listItem(const Node& node, std::size_t index);

}  // namespace engine

#include "engine/scene/FieldCodecs.inl"
