#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/ObjectMemory.hpp"
#include "engine/scene/TextHash.hpp"

namespace engine {
class Component;
class Object;
class SceneObject;
}  // namespace engine

namespace engine::detail {

/// Scene objects by a text key (name or tag), kept up to date as the keys change. Each object
/// remembers its place in its bucket, so that removal takes constant time.
class ObjectIndex {
public:
    explicit ObjectIndex(std::uint32_t SceneObject::*place) : place_(place) {}
    void add(SceneObject& object, std::string_view key);
    void remove(SceneObject& object, std::string_view key);
    /// Makes the (empty) place of a key, so that the first object to bear it takes nothing new.
    void prepare(std::string_view key);
    std::span<SceneObject* const> find(std::string_view key) const;

private:
    // The buckets, their keys and their lists are object memory: a bucket that grows as a pool
    // makes more copies, or one for a name new to the scene, takes the room another gave back.
    using Key = std::basic_string<char, std::char_traits<char>, ObjectMemoryAllocator<char>>;
    using Bucket = std::pair<const Key, ObjectList<SceneObject*>>;
    std::unordered_map<Key, ObjectList<SceneObject*>, TextHash, std::equal_to<>,
                       ObjectMemoryAllocator<Bucket>>
        buckets_;
    std::uint32_t SceneObject::*place_;
};

/// Owns the scene objects of one world (templates included) and the memory of destroyed objects
/// until the end of the frame, and keeps the indexes behind the look-ups: roots, names, tags and
/// components by type.
class ObjectRegistry {
public:
    ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;
    ~ObjectRegistry();

    SceneObject& adopt(std::unique_ptr<SceneObject> object);
    /// Moves a destroyed object to the graveyard, freed by `freeDestroyed`.
    void bury(SceneObject& object);
    void bury(std::unique_ptr<Object> object);
    void freeDestroyed();
    /// Every scene object and template, in no particular order.
    std::span<const std::unique_ptr<SceneObject>> all() const { return objects_; }

    /// The objects without a parent, templates left out, in their order.
    std::span<SceneObject* const> roots() const { return std::span(roots_).subspan(firstRoot_); }
    void addRoot(SceneObject& object);
    void removeRoot(SceneObject& object);
    void moveRoot(SceneObject& object, std::size_t index);
    /// The place of a root among the roots; their number for an object that is none.
    std::size_t rootIndex(const SceneObject& object) const;
    /// Roots moved so far to close or open a gap in their list: what keeping it in order costs.
    std::size_t rootMoves() const { return rootMoves_; }

    ObjectIndex& names() { return names_; }
    ObjectIndex& tags() { return tags_; }
    const ObjectIndex& names() const { return names_; }
    const ObjectIndex& tags() const { return tags_; }

    /// Live components of the scene (templates left out) in the order they were added.
    void componentAdded(Component& component);
    void componentRemoved() { departed_ = true; }
    std::span<Component* const> components();
    std::span<Component* const> matching(const std::type_info& type, bool (*test)(const Component&));
    /// Forgets destroyed components. Before their memory is freed.
    void dropDeparted();

private:
    struct TypeCache {
        bool (*test)(const Component&);
        std::vector<Component*> items;
    };

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    void packRoots();
    void placeRoot(std::size_t at, SceneObject* object);
    bool holdsRoot(const SceneObject& object) const;

    // The roots are roots_[firstRoot_...]: a gap is closed from its nearer end, so roots that go
    // first to last (a scene unloaded, a quit) or last to first move no others.
    std::vector<SceneObject*> roots_;
    std::size_t firstRoot_ = 0;
    std::size_t rootMoves_ = 0;
    ObjectIndex names_;
    ObjectIndex tags_;
    std::vector<Component*> components_;
    std::unordered_map<std::type_index, TypeCache> caches_;
    bool departed_ = false;
};

}  // namespace engine::detail
