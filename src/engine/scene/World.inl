#pragma once
// Template bodies of World.hpp.

namespace engine {

template <class T>
T* World::findObjectOfType() const {
    return engine::findObjectOfType<T>(*this);
}

template <class T>
void World::findObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    for (Component* component : componentsMatching(typeid(T), &detail::isComponentOf<T>)) {
        if (includeInactive || component->sceneObject().isActiveInHierarchy())
            out.push_back(detail::fastCast<T>(component));
    }
}

template <class S>
S* World::system() const {
    for (const auto& system : systems_)
        if (auto* found = dynamic_cast<S*>(system.get())) return found;
    return nullptr;
}

}  // namespace engine
