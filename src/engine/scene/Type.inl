#pragma once
// Template bodies of Type.hpp.

namespace engine {

class Collider;
class Component;

namespace detail {

template <class T>
T& described(void* owner) {
    if constexpr (std::is_base_of_v<Object, T>)
        return *static_cast<T*>(static_cast<Object*>(owner));
    else
        return *static_cast<T*>(owner);
}
template <class T>
const T& described(const void* owner) {
    return described<T>(const_cast<void*>(owner));
}

// A class that keeps its fields' values elsewhere as well (a collider's, in the contacts) hears of
// every write through its description by declaring `valuesChanged()`.
template <class T>
void written(void* owner) {
    described<T>(owner).valuesChanged();
}
template <class T>
constexpr void (*writtenHook())(void*) {
    if constexpr (requires(T & t) { t.valuesChanged(); })
        return &written<T>;
    else
        return nullptr;
}

// Where one described member lies in its owner: one small function for each field.
template <class T, auto Member>
void* memberAddress(void* owner) {
    return &(described<T>(owner).*Member);
}

template <class T, auto Member, auto Part>
void* partAddress(void* owner) {
    return &((described<T>(owner).*Member).*Part);
}

template <class P>
struct MemberPointer;
template <class Owner, class M>
struct MemberPointer<M Owner::*> {
    using OwnerType = Owner;
    using ValueType = M;
};

// A field's work is the same for every member of one value type, so it is made once for each type
// (not for each class and type): the member is found through its address function.
template <class M>
class MemberField final : public FieldInfo {
public:
    using Address = void* (*)(void*);
    using Written = void (*)(void*);
    MemberField(std::string_view name, FieldFlag flags, Address address, Written written)
        : FieldInfo(std::string(name), flags), address_(address), written_(written) {}
    void read(void* owner, const Node& node, LoadContext& context) const override {
        FieldCodec<M>::read(member(owner), node, context);
        wrote(owner);
    }
    void copy(void* target, const void* source, const CopyContext& context) const override {
        M& into = member(target);
        into = member(const_cast<void*>(source));
        FieldCodec<M>::remap(into, context);
        wrote(target);
    }
    Value get(const void* owner) const override {
        return FieldCodec<M>::get(member(const_cast<void*>(owner)));
    }
    bool set(void* owner, const Value& value) const override {
        const bool done = FieldCodec<M>::set(member(owner), value);
        wrote(owner);
        return done;
    }
    std::string_view kind() const override { return FieldCodec<M>::kind(); }
    const std::type_info& valueType() const override { return typeid(M); }
    void* address(void* owner) const override { return address_(owner); }
    void wrote(void* owner) const override {
        if (written_) written_(owner);
    }

private:
    M& member(void* owner) const { return *static_cast<M*>(address_(owner)); }

    Address address_;
    Written written_;
};

// Made apart from the descriptions that call it, once for each value type.
template <class M>
[[gnu::noinline]] std::unique_ptr<FieldInfo> makeMemberField(std::string_view name, FieldFlag flags,
                                                             void* (*address)(void*),
                                                             void (*written)(void*)) {
    return std::make_unique<MemberField<M>>(name, flags, address, written);
}

/// The argument of an operation as the receiver wants it: the wrong kind reads as its none. A text
/// taken as a view or a constant reference is read in place, as the value outlives the call.
template <class A>
decltype(auto) argumentAs(const Value& value) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, Value>)
        return D(value);
    else if constexpr (std::is_same_v<D, std::string_view> || std::is_same_v<A, const std::string&>)
        return (value.asText());
    else if constexpr (std::is_same_v<D, bool>)
        return value.asBool();
    else if constexpr (std::is_same_v<D, int>)
        return value.asInt();
    else if constexpr (std::is_same_v<D, float>)
        return value.asFloat();
    else if constexpr (std::is_same_v<D, std::string>)
        return value.asText();
    else if constexpr (std::is_same_v<D, Color>)
        return value.asColor();
    else
        return value.template asRef<typename D::Target>();
}

template <class T, auto Function, class Signature = decltype(Function)>
struct Invoker;

template <class T, auto Function, class Owner, class R>
struct Invoker<T, Function, R (Owner::*)()> {
    static constexpr bool takesArgument = false;
    static void call(Object& owner, const Value&) { (static_cast<T&>(owner).*Function)(); }
};
template <class T, auto Function, class Owner, class R, class A>
struct Invoker<T, Function, R (Owner::*)(A)> {
    static constexpr bool takesArgument = true;
    static void call(Object& owner, const Value& value) {
        (static_cast<T&>(owner).*Function)(argumentAs<A>(value));
    }
};

// A class runs an update step only when it, or a base between it and Component, declares it.
// The steps are public so that this can be seen.
template <class T>
constexpr bool declaresFixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
template <class T>
constexpr bool declaresUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
template <class T>
constexpr bool declaresLateUpdate = !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
template <class T>
constexpr bool declaresTriggerEnter =
    !std::is_same_v<decltype(&T::onTriggerEnter), void (Component::*)(Collider&)>;
template <class T>
constexpr bool declaresTriggerStay =
    !std::is_same_v<decltype(&T::onTriggerStay), void (Component::*)(Collider&)>;
template <class T>
constexpr bool declaresTriggerExit =
    !std::is_same_v<decltype(&T::onTriggerExit), void (Component::*)(Collider&)>;

}  // namespace detail

template <class T>
const TypeInfo& Type<T>::info() {
    static TypeInfo info;
    static const bool built = [] {
        info.cppType_ = &typeid(T);
        info.name_ = detail::unqualifiedName(typeid(T).name());
        if constexpr (std::is_base_of_v<Component, T>) {
            info.category_ = TypeInfo::Category::component;
            info.hasFixedUpdate_ = detail::declaresFixedUpdate<T>;
            info.hasUpdate_ = detail::declaresUpdate<T>;
            info.hasLateUpdate_ = detail::declaresLateUpdate<T>;
            info.hearsTriggerEnter_ = detail::declaresTriggerEnter<T>;
            info.hearsTriggerStay_ = detail::declaresTriggerStay<T>;
            info.hearsTriggerExit_ = detail::declaresTriggerExit<T>;
        } else if constexpr (std::is_base_of_v<Object, T>) {
            info.category_ = TypeInfo::Category::asset;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
                info.create_ = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
            }
            info.isInstance_ = [](const Object& object) {
                return dynamic_cast<const T*>(&object) != nullptr;
            };
        }
        if constexpr (Described<T>) {
            Type<T> builder(info);
            T::describe(builder);
        }
        return true;
    }();
    (void)built;
    return info;
}

template <class T>
template <auto Member>
Type<T>& Type<T>::field(std::string_view name, FieldFlag flags) {
    using Pointer = detail::MemberPointer<decltype(Member)>;
    using Owner = typename Pointer::OwnerType;
    static_assert(std::is_base_of_v<Owner, T> || std::is_same_v<Owner, T>,
                  "a field must belong to the described class or a base");
    info_->addField(detail::makeMemberField<typename Pointer::ValueType>(
        name, flags, &detail::memberAddress<T, Member>, detail::writtenHook<T>()));
    return *this;
}

template <class T>
template <auto Member, auto Part>
Type<T>& Type<T>::field(std::string_view name, FieldFlag flags) {
    using Pointer = detail::MemberPointer<decltype(Member)>;
    using PartPointer = detail::MemberPointer<decltype(Part)>;
    using Owner = typename Pointer::OwnerType;
    static_assert(std::is_base_of_v<Owner, T> || std::is_same_v<Owner, T>,
                  "a field must belong to the described class or a base");
    static_assert(std::is_same_v<typename PartPointer::OwnerType, typename Pointer::ValueType>,
                  "a part must belong to the member's record");
    info_->addField(detail::makeMemberField<typename PartPointer::ValueType>(
        name, flags, &detail::partAddress<T, Member, Part>, detail::writtenHook<T>()));
    return *this;
}

template <class T>
template <auto Function>
Type<T>& Type<T>::operation(std::string_view name) {
    using Binding = detail::Invoker<T, Function>;
    info_->addOperation(name, &Binding::call, Binding::takesArgument);
    return *this;
}

}  // namespace engine
