/*
 * Type-erases a copyable callable behind two members: a raw buffer and a pointer to a table of
 * functions made for the callable's type. The constructor picks the inline or the heap table;
 * after that, calls, copies, moves and destruction go through the table without knowing the type.
 * A null table pointer means empty, and then the buffer holds no object and must not be read.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Tarnwick {

/// A callable kept like `std::function`, but one of up to `Capacity` bytes (the references,
/// numbers and curves a tween or a delayed call captures) lives inside it, so making, moving and
/// copying it allocates nothing. A larger one goes to the heap. Calling an empty one throws
/// `std::bad_function_call`.
template <class Signature, std::size_t Capacity = 96>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}

    // The class itself is excluded, or a non-const InlineFunction would match this template better
    // than the copy constructor and be wrapped in another one.
    template <class F, class D = std::decay_t<F>>
    requires(!std::is_same_v<D, InlineFunction> && std::is_invocable_r_v<R, D&, Args...>)
        InlineFunction(F&& f) {
        // A null pointer or an empty std::function leaves the wrapper empty, so it tests false
        // instead of failing inside the call.
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> ||
                      std::is_same_v<D, std::function<R(Args...)>>) {
            if (!f) return;
        }
        if constexpr (fitsInside<D>) {
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
            ops_ = &inlineOps<D>;
        } else {
            ::new (static_cast<void*>(storage_)) D*(new D(std::forward<F>(f)));
            ops_ = &heapOps<D>;
        }
    }

    InlineFunction(const InlineFunction& other) {
        if (!other.ops_) return;
        other.ops_->copy(storage_, other.storage_);
        ops_ = other.ops_;
    }
    InlineFunction(InlineFunction&& other) noexcept : ops_(std::exchange(other.ops_, nullptr)) {
        if (ops_) ops_->move(storage_, other.storage_);
    }
    InlineFunction& operator=(const InlineFunction& other) {
        // The copy is made before the old callable is released, so a copy that throws leaves the
        // target as it was.
        if (this != &other) *this = InlineFunction(other);
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            reset();
            ops_ = std::exchange(other.ops_, nullptr);
            if (ops_) ops_->move(storage_, other.storage_);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }
    ~InlineFunction() { reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }

    // The call is const but hands out mutable storage, so a mutable lambda keeps its changed state
    // between calls.
    R operator()(Args... args) const {
        if (!ops_) throw std::bad_function_call();
        return ops_->call(const_cast<unsigned char*>(storage_), std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*call)(void* target, Args&&... args);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from) noexcept;  // leaves `from` destroyed
        void (*destroy)(void* target) noexcept;
    };

    /// As `std::function` does, a result is dropped when none is wanted.
    template <class D>
    static R invoke(D& target, Args&&... args) {
        if constexpr (std::is_void_v<R>)
            std::invoke(target, std::forward<Args>(args)...);
        else
            return std::invoke(target, std::forward<Args>(args)...);
    }

    // Moves are noexcept, so a callable whose own move may throw goes to the heap even when small;
    // there only its pointer moves.
    template <class D>
    static constexpr bool fitsInside =
        sizeof(D) <= Capacity &&
        alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;

    template <class D>
    static constexpr Ops inlineOps{
        [](void* target, Args&&... args) -> R {
            return invoke(*static_cast<D*>(target), std::forward<Args>(args)...);
        },
        [](void* to, const void* from) { ::new (to) D(*static_cast<const D*>(from)); },
        [](void* to, void* from) noexcept {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](void* target) noexcept { static_cast<D*>(target)->~D(); }};

    // The buffer holds just a D*. A copy clones the callable, while a move hands over the pointer,
    // and the old pointer needs no destruction.
    template <class D>
    static constexpr Ops heapOps{
        [](void* target, Args&&... args) -> R {
            return invoke(**static_cast<D**>(target), std::forward<Args>(args)...);
        },
        [](void* to, const void* from) { ::new (to) D*(new D(**static_cast<D* const*>(from))); },
        [](void* to, void* from) noexcept { ::new (to) D*(*static_cast<D**>(from)); },
        [](void* target) noexcept { delete *static_cast<D**>(target); }};

    void reset() noexcept {
        // Cleared before the destroy, so a destructor that reaches this wrapper again finds it
        // empty.
        if (ops_) std::exchange(ops_, nullptr)->destroy(storage_);
    }

    alignas(std::max_align_t) unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace Tarnwick
