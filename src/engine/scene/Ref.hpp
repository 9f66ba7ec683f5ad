#pragma once
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Object.hpp"

namespace engine {

/// Thrown when code goes through a `Ref` that reads as none. The frame catches it at the callback,
/// logs it with the object's path and goes on; it is always a bug.
class MissingReference : public std::logic_error {
public:
    explicit MissingReference(const std::string& what) : std::logic_error(what) {}
};

[[noreturn]] void throwMissingReference(const char* typeName);

/// A reference to an object that reads as none once the object is destroyed. It holds the object's
/// slot and generation, and the pointer taken where the class was complete, so `T` may be
/// forward-declared wherever a Ref is only stored, compared or tested.
template <class T>
class Ref {
public:
    using Target = T;
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) {
        if (target) {
            pointer_ = target;
            slot_ = target->slot();
            generation_ = target->generation();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or null when there is none.
    T* get() const { return ObjectTable::isLive(slot_, generation_) ? pointer_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) throwMissingReference(typeid(T).name());
        return *target;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool isNone() const { return get() == nullptr; }

    /// Two refs are equal when they name the same live object, or are both none.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return isNone(); }

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

private:
    template <class U>
    friend class Ref;
    T* pointer_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// A Ref<T> from a Ref to a base, or none when the target is not a T.
template <class T, class U>
Ref<T> refCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace engine
