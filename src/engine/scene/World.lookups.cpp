// Look-ups through the indexes: none walks the whole scene.
#include "engine/scene/WorldState.hpp"

namespace engine {

// Answers queries by type, tag, name and path from the registry's indexes, then filters the
// candidates by activity where an active object is wanted. The single-result searches return the
// first match in index order, or null.
std::span<SceneObject* const> World::roots() const { return objects_->roots(); }

std::span<Component* const> World::componentsMatching(const std::type_info& type,
                                                      bool (*test)(const Component&)) const {
    return objects_->matching(type, test);
}

Component* detail::findActive(const World& world, const std::type_info& type,
                              bool (*test)(const Component&)) {
    for (Component* component : world.componentsMatching(type, test))
        if (component->sceneObject().isActiveInHierarchy()) return component;
    return nullptr;
}

// Merely queues the object; runDeferredDestruction carries it out.
void destroyAtFrameEnd(Object& object) { object.world().destroy(object); }

SceneObject* World::findWithTag(std::string_view tag) const {
    for (SceneObject* object : objects_->tags().find(tag))
        if (object->activeInHierarchy_) return object;
    return nullptr;
}

// Appends to out without clearing it, so results of several tags can be gathered in one list.
void World::findObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
    for (SceneObject* object : objects_->tags().find(tag))
        if (object->activeInHierarchy_) out.push_back(object);
}

SceneObject* World::find(std::string_view nameOrPath) const {
    // Decided before the leading slash is cut off, so "/A" still counts as a path and matches a
    // root alone, while plain "A" matches at any depth.
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    if (isPath && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    // "A/B/C" looks up "A" and searches below it for "B/C". If that root lacks the path or the
    // target is inactive, the next object named "A" is tried.
    for (SceneObject* object : objects_->names().find(first)) {
        if (isPath && object->transform_.parent_) continue;
        const Transform* found = rest.empty() ? &object->transform_ : object->transform_.find(rest);
        if (found && found->owner_->activeInHierarchy_) return found->owner_;
    }
    return nullptr;
}

}  // namespace engine
