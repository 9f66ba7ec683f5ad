/*
 * Keeps a world's scene objects, their look-ups by key, the ordered roots and the components by
 * type. Objects carry their own positions in these lists, so a removal finds its entry without a
 * search, and whatever moves an entry must write the new position back. Destroyed objects pass
 * from the owning list to the graveyard and stay in memory until it is cleared. Departed
 * components are only flagged, then swept out together at the next query.
 */
#include "engine/scene/ObjectRegistry.hpp"

#include <algorithm>

#include "engine/scene/Component.hpp"
#include "engine/scene/SceneObject.hpp"

namespace engine::detail {

void ObjectIndex::add(SceneObject& object, std::string_view key) {
    auto bucket = buckets_.find(key);
    if (bucket == buckets_.end()) bucket = buckets_.emplace(Key(key), ObjectList<SceneObject*>()).first;
    // The size before the push is the index the object is about to get.
    object.*place_ = static_cast<std::uint32_t>(bucket->second.size());
    bucket->second.push_back(&object);
}

void ObjectIndex::prepare(std::string_view key) {
    if (!key.empty() && buckets_.find(key) == buckets_.end())
        buckets_.emplace(Key(key), ObjectList<SceneObject*>());
}

// Fills the gap with the bucket's last object, so order is not kept: removing A from [A, B, C]
// leaves [C, B] with C at place 0. An object that is not in this bucket fails the check on its
// place and nothing changes. An emptied bucket stays for the next bearer of its key.
void ObjectIndex::remove(SceneObject& object, std::string_view key) {
    const auto bucket = buckets_.find(key);
    if (bucket == buckets_.end()) return;
    ObjectList<SceneObject*>& objects = bucket->second;
    const std::uint32_t place = object.*place_;
    if (place >= objects.size() || objects[place] != &object) return;
    objects[place] = objects.back();
    objects[place]->*place_ = place;
    objects.pop_back();
}

std::span<SceneObject* const> ObjectIndex::find(std::string_view key) const {
    const auto bucket = buckets_.find(key);
    if (bucket == buckets_.end()) return {};
    return bucket->second;
}

ObjectRegistry::ObjectRegistry() : names_(&SceneObject::nameIndex_), tags_(&SceneObject::tagIndex_) {}

ObjectRegistry::~ObjectRegistry() {
    // Cleared by hand because members are destroyed in reverse order, which would take the indexes
    // and lists away before the objects.
    graveyard_.clear();
    objects_.clear();
}

SceneObject& ObjectRegistry::adopt(std::unique_ptr<SceneObject> object) {
    object->registryIndex_ = static_cast<std::uint32_t>(objects_.size());
    objects_.push_back(std::move(object));
    return *objects_.back();
}

void ObjectRegistry::bury(SceneObject& object) {
    const std::uint32_t index = object.registryIndex_;
    std::unique_ptr<SceneObject> owned = std::move(objects_[index]);
    // When the object is itself the last, its entry is already null after the move, and writing an
    // index through it would crash.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->registryIndex_ = index;
    }
    objects_.pop_back();
    graveyard_.push_back(std::move(owned));
}

void ObjectRegistry::bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }

void ObjectRegistry::freeDestroyed() { graveyard_.clear(); }

void ObjectRegistry::placeRoot(std::size_t at, SceneObject* object) {
    roots_[at] = object;
    object->rootIndex_ = static_cast<std::uint32_t>(at);
}

// A stored index may be left over from earlier, so it counts only if the entry there points back
// at the object.
bool ObjectRegistry::holdsRoot(const SceneObject& object) const {
    const std::size_t at = object.rootIndex_;
    return at >= firstRoot_ && at < roots_.size() && roots_[at] == &object;
}

void ObjectRegistry::packRoots() {
    if (firstRoot_ == 0) return;
    const std::size_t count = roots_.size() - firstRoot_;
    // Going upwards is safe: each target lies below its source, so no root is overwritten before
    // it has been moved.
    for (std::size_t i = 0; i < count; ++i) placeRoot(i, roots_[firstRoot_ + i]);
    roots_.resize(count);
    rootMoves_ += count;
    firstRoot_ = 0;
}

void ObjectRegistry::addRoot(SceneObject& object) {
    // The gap at the front is packed once it is as long as the roots, which keeps it cheap.
    if (firstRoot_ > 0 && firstRoot_ >= roots_.size() - firstRoot_) packRoots();
    roots_.push_back(nullptr);
    placeRoot(roots_.size() - 1, &object);
}

// Shifts the shorter side and keeps the order. With 10 entries, the first root at 2 and the object
// at 3, one root moves up and the first root becomes 3, instead of six moving down. Equal sides
// close from the back.
void ObjectRegistry::removeRoot(SceneObject& object) {
    if (!holdsRoot(object)) return;
    const std::size_t at = object.rootIndex_, before = at - firstRoot_, after = roots_.size() - 1 - at;
    if (before < after) {
        for (std::size_t i = at; i > firstRoot_; --i) placeRoot(i, roots_[i - 1]);
        roots_[firstRoot_++] = nullptr;
        rootMoves_ += before;
    } else {
        for (std::size_t i = at; i + 1 < roots_.size(); ++i) placeRoot(i, roots_[i + 1]);
        roots_.pop_back();
        rootMoves_ += after;
    }
    if (firstRoot_ == roots_.size()) {
        roots_.clear();
        firstRoot_ = 0;
    }
}

// The index counts places after the object has been taken out: moving A to 1 in [A, B, C] gives
// [B, A, C]. Packing first makes places in the vector equal places among the roots. An index past
// the end appends.
void ObjectRegistry::moveRoot(SceneObject& object, std::size_t index) {
    removeRoot(object);
    packRoots();
    const std::size_t at = std::min(index, roots_.size());
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(at), &object);
    for (std::size_t i = at; i < roots_.size(); ++i) placeRoot(i, roots_[i]);
    rootMoves_ += roots_.size() - at;
}

std::size_t ObjectRegistry::rootIndex(const SceneObject& object) const {
    return holdsRoot(object) ? object.rootIndex_ - firstRoot_ : roots_.size() - firstRoot_;
}

void ObjectRegistry::componentAdded(Component& component) {
    components_.push_back(&component);
    // Only types already asked for have a cache; others are collected from the full list on their
    // first query.
    for (auto& [type, cache] : caches_)
        if (cache.test(component)) cache.items.push_back(&component);
}

std::span<Component* const> ObjectRegistry::components() {
    dropDeparted();
    return components_;
}

// The test given with a type's first query is kept for later additions, so a type must come with
// the same test every time. The span is good only until components are next added or swept.
std::span<Component* const> ObjectRegistry::matching(const std::type_info& type,
                                                     bool (*test)(const Component&)) {
    dropDeparted();
    auto cache = caches_.find(std::type_index(type));
    if (cache == caches_.end()) {
        cache = caches_.emplace(std::type_index(type), TypeCache{test, {}}).first;
        std::copy_if(components_.begin(), components_.end(), std::back_inserter(cache->second.items),
                     [test](const Component* c) { return test(*c); });
    }
    return cache->second.items;
}

void ObjectRegistry::dropDeparted() {
    if (!departed_) return;
    departed_ = false;
    // Reads the components themselves, so they must still be in memory, and must already read as
    // dead, since the flag is cleared and a survivor would not be looked at again until the next
    // removal.
    const auto gone = [](const Component* c) { return !c->isAlive(); };
    std::erase_if(components_, gone);
    for (auto& [type, cache] : caches_) std::erase_if(cache.items, gone);
}

}  // namespace engine::detail
