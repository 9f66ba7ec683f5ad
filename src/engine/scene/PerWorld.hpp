#pragma once
#include <cstddef>

namespace engine {

class World;

namespace detail {
std::size_t nextPerWorldIndex();
void* perWorldSlot(World& world, std::size_t index);
void setPerWorldSlot(World& world, std::size_t index, void* value, void (*destroy)(void*));
World& currentWorld();
}  // namespace detail

/// State the game treats as process-wide (singletons, hubs, class-wide flags) that instead starts
/// afresh with each world: one `T`, value-initialised, per world, made on first use in the
/// current world. Declare it static; reading it allocates nothing once made.
template <class T>
class PerWorld {
public:
    T& get() const { return in(detail::currentWorld()); }
    T& in(World& world) const {
        if (void* slot = detail::perWorldSlot(world, index_)) return *static_cast<T*>(slot);
        T* made = new T{};
        detail::setPerWorldSlot(world, index_, made, [](void* p) { delete static_cast<T*>(p); });
        return *made;
    }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }

private:
    std::size_t index_ = detail::nextPerWorldIndex();
};

}  // namespace engine
