#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Value.hpp"

namespace engine {

class Node;
class Object;
class World;
class LoadContext;
class CopyContext;

enum class FieldFlag : std::uint8_t { none = 0, required = 1 };
/// Marks a field that content must set.
inline constexpr FieldFlag required = FieldFlag::required;

/// One described field: how content sets it, how a copy carries it, and how tools read and write
/// it. `owner` is the address of the instance as an `Object` for components and assets, and the
/// address of the record itself for plain records.
class FieldInfo {
public:
    FieldInfo(std::string name, FieldFlag flags) : name_(std::move(name)), flags_(flags) {}
    virtual ~FieldInfo() = default;
    const std::string& name() const { return name_; }
    bool isRequired() const { return flags_ == FieldFlag::required; }

    virtual void read(void* owner, const Node& node, LoadContext& context) const = 0;
    /// Copies the value; references into the copied tree are pointed into the copy.
    virtual void copy(void* target, const void* source, const CopyContext& context) const = 0;
    /// The value as a message value, or none where it has no such form.
    virtual Value get(const void* owner) const = 0;
    /// Sets it from a message value; false when the kind does not fit.
    virtual bool set(void* owner, const Value& value) const = 0;
    /// "float", "int", "bool", "text", "vector3", "colour", "reference", "list", "record", ...
    virtual std::string_view kind() const = 0;

    /// Typed access for tools: the field itself when it is exactly an `M`, else null.
    template <class M>
    M* as(void* owner) const {
        return valueType() == typeid(M) ? static_cast<M*>(address(owner)) : nullptr;
    }
    virtual const std::type_info& valueType() const = 0;
    virtual void* address(void* owner) const = 0;
    /// To be called after writing the value through `as` or `address`, so that the owner hears of it.
    virtual void wrote(void* owner) const = 0;

private:
    std::string name_;
    FieldFlag flags_;
};

/// One operation that messages, button wiring and timers can call by name, with at most one
/// argument. Virtual functions dispatch to the most derived override.
class OperationInfo {
public:
    using Invoker = void (*)(Object& owner, const Value& argument);
    OperationInfo(std::string name, Invoker invoker, bool takesArgument)
        : name_(std::move(name)), invoker_(invoker), takesArgument_(takesArgument) {}
    const std::string& name() const { return name_; }
    bool takesArgument() const { return takesArgument_; }
    void invoke(Object& owner, const Value& argument) const { invoker_(owner, argument); }

private:
    std::string name_;
    Invoker invoker_;
    bool takesArgument_;
};

/// The one description of a class: loading, copying, messages by name, wiring, content checks and
/// live tweaking all read it. Components, assets and plain records have one.
class TypeInfo {
public:
    enum class Category : std::uint8_t { component, asset, record };

    const std::string& name() const { return name_; }
    Category category() const { return category_; }
    const std::type_info& cppType() const { return *cppType_; }
    /// The nearest registered base class, or none.
    const TypeInfo* base() const;
    bool isA(const TypeInfo& other) const;

    /// Fields of the base classes first, then its own, in the order described.
    std::span<const FieldInfo* const> fields() const;
    const FieldInfo* findField(std::string_view name) const;
    /// Its own operations and those it inherits.
    const OperationInfo* findOperation(std::string_view name) const;

    /// A new default instance owned by the caller (concrete components and assets only).
    std::unique_ptr<Object> create() const;
    bool isConcrete() const { return create_ != nullptr; }
    /// Whether `object` is of this class or one derived from it.
    bool describes(const Object& object) const { return isInstance_ && isInstance_(object); }

    /// Lower runs first; classes of equal order run in the order their objects were enabled. A
    /// class that sets none takes its base's.
    int updateOrder() const;
    bool hasFixedUpdate() const { return hasFixedUpdate_; }
    bool hasUpdate() const { return hasUpdate_; }
    bool hasLateUpdate() const { return hasLateUpdate_; }
    /// Declare onTriggerEnter, onTriggerStay and onTriggerExit: contacts call no others.
    bool hearsTriggerEnter() const { return hearsTriggerEnter_; }
    bool hearsTriggerStay() const { return hearsTriggerStay_; }
    bool hearsTriggerExit() const { return hearsTriggerExit_; }

    /// The registered class of that name (its name without namespaces), or none.
    static const TypeInfo* find(std::string_view name);
    static const TypeInfo* find(const std::type_info& type);
    static std::vector<const TypeInfo*> all();

private:
    template <class T>
    friend class Type;
    TypeInfo() = default;
    // Out of line, so that the descriptions of every class share them.
    void addField(std::unique_ptr<FieldInfo> field);
    void addOperation(std::string_view name, OperationInfo::Invoker invoker, bool takesArgument);
    void finalize() const;

    std::string name_;
    Category category_ = Category::record;
    const std::type_info* cppType_ = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> ownFields_;
    std::vector<OperationInfo> ownOperations_;
    std::unique_ptr<Object> (*create_)() = nullptr;
    bool (*isInstance_)(const Object&) = nullptr;
    mutable int updateOrder_ = 0;
    bool hasOwnUpdateOrder_ = false;
    bool hasFixedUpdate_ = false;
    bool hasUpdate_ = false;
    bool hasLateUpdate_ = false;
    bool hearsTriggerEnter_ = false;
    bool hearsTriggerStay_ = false;
    bool hearsTriggerExit_ = false;
    mutable bool finalized_ = false;
    mutable const TypeInfo* base_ = nullptr;
    mutable std::vector<const FieldInfo*> allFields_;
    mutable std::unordered_map<std::string_view, const OperationInfo*> operations_;
};

template <class T>
concept Described = requires(Type<T>& type) {
    T::describe(type);
};

/// The builder handed to a class's `describe`, and the holder of its TypeInfo.
template <class T>
class Type {
public:
    /// The description, built on first use from `T::describe`.
    static const TypeInfo& info();

    template <auto Member>
    Type& field(std::string_view name, FieldFlag flags = FieldFlag::none);
    template <auto Function>
    Type& operation(std::string_view name);
    Type& updateOrder(int order) {
        info_->updateOrder_ = order;
        info_->hasOwnUpdateOrder_ = true;
        return *this;
    }

private:
    explicit Type(TypeInfo& info) : info_(&info) {}
    TypeInfo* info_;
};

namespace detail {
void registerType(const TypeInfo& info, std::string_view qualifiedName);
/// "Beacon" for "game::Beacon", and for a mangled type name such as typeid(game::Beacon).name().
std::string unqualifiedName(std::string_view qualifiedName);
}  // namespace detail

}  // namespace engine

#include "engine/scene/Type.inl"

/// Registers a class at start-up, so that content can name it. Put it in the class's source file.
#define ENGINE_REGISTER(T) ENGINE_REGISTER_AT_(T, __LINE__)
#define ENGINE_REGISTER_AT_(T, line) ENGINE_REGISTER_NAMED_(T, line)
#define ENGINE_REGISTER_NAMED_(T, line)                            \
    [[maybe_unused]] static const bool engineRegistered##line##_ = \
        (::engine::detail::registerType(::engine::Type<T>::info(), #T), true)
