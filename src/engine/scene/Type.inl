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
    if constexpr (requires(T & t) { t.valuesChanged(); }) described<T>(owner).valuesChanged();
}

template <class T, class Owner, class M>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string name, FieldFlag flags, M Owner::*member)
        : FieldInfo(std::move(name), flags), member_(member) {}
    void read(void* owner, const Node& node, LoadContext& context) const override {
        FieldCodec<M>::read(described<T>(owner).*member_, node, context);
        written<T>(owner);
    }
    void copy(void* target, const void* source, const CopyContext& context) const override {
        M& value = described<T>(target).*member_;
        value = described<T>(source).*member_;
        FieldCodec<M>::remap(value, context);
        written<T>(target);
    }
    Value get(const void* owner) const override { return FieldCodec<M>::get(described<T>(owner).*member_); }
    bool set(void* owner, const Value& value) const override {
        const bool done = FieldCodec<M>::set(described<T>(owner).*member_, value);
        written<T>(owner);
        return done;
    }
    std::string_view kind() const override { return FieldCodec<M>::kind(); }
    const std::type_info& valueType() const override { return typeid(M); }
    void* address(void* owner) const override { return &(described<T>(owner).*member_); }
    void wrote(void* owner) const override { written<T>(owner); }

private:
    M Owner::*member_;
};

/// The argument of an operation as the receiver wants it: the wrong kind reads as its none.
template <class A>
std::decay_t<A> argumentAs(const Value& value) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, Value>)
        return value;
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
    auto add = [&]<class Owner, class M>(M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T> || std::is_same_v<Owner, T>,
                      "a field must belong to the described class or a base");
        info_->ownFields_.push_back(
            std::make_unique<detail::MemberField<T, Owner, M>>(std::string(name), flags, member));
    };
    add(Member);
    return *this;
}

template <class T>
template <auto Function>
Type<T>& Type<T>::operation(std::string_view name) {
    using Binding = detail::Invoker<T, Function>;
    info_->ownOperations_.emplace_back(std::string(name), &Binding::call, Binding::takesArgument);
    return *this;
}

}  // namespace engine
