#pragma once
// What a header reaches of a world without the whole of World.hpp: its scene's first component of a
// class, and destroying an object. Templates that are instantiated in hundreds of sources (the
// singletons' bases) use these, so that a change to World rebuilds only what uses it.
#include <typeinfo>

#include "engine/scene/ComponentCast.hpp"
#include "engine/scene/PerWorld.hpp"

namespace engine {

class Component;
class Object;
class World;

namespace detail {
template <class T>
bool isComponentOf(const Component& component) {
    return fastCast<const T>(&component) != nullptr;
}
/// The first component that passes `test` whose object is active in the hierarchy, or none.
Component* findActive(const World& world, const std::type_info& type, bool (*test)(const Component&));
}  // namespace detail

/// `world.findObjectOfType<T>()`.
template <class T>
T* findObjectOfType(const World& world) {
    return detail::fastCast<T>(detail::findActive(world, typeid(T), &detail::isComponentOf<T>));
}
/// `World::current().findObjectOfType<T>()`.
template <class T>
T* findObjectOfType() {
    return findObjectOfType<T>(detail::currentWorld());
}
/// `object.world().destroy(object)`: destroyed at the end of the frame.
void destroyAtFrameEnd(Object& object);

}  // namespace engine
