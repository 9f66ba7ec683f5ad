/*
 * Lends scene objects by key and takes them back: idle ones wait in one queue per key in
 * objectPool_, lent ones are listed in activeItems_. nextObjectThatMatches takes the oldest idle
 * object or copies the template, and returnObject puts the object back under its own key. The
 * queued_ flag is set on parking and cleared on lending, which keeps an object from standing in a
 * queue twice. The bulk returns walk itemsToPool_, a copy of the lent list.
 */
#include "world/pools/ComponentObjectPool.hpp"

#include <algorithm>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "world/pools/PooledComponent.hpp"

namespace zorbly {

using engine::SceneObject;
using Tarnwick::VDebug;

namespace {

constexpr std::string_view notPoolable =
    "Universal Object Pool only works with types that inherit from PooledComponent";

PooledComponent* poolableOf(const SceneObject& object) {
    PooledComponent* item = object.getComponent<PooledComponent>();
    if (!item) VDebug::Log(std::string(notPoolable) + ": [" + object.name() + "]");
    return item;
}

}  // namespace

std::shared_ptr<ComponentObjectPool> ComponentObjectPool::create() {
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<ComponentObjectPool>(new ComponentObjectPool());
}

SceneObject* ComponentObjectPool::nextObjectThatMatches(const SceneObject* sourceObject) {
    if (!sourceObject) return nullptr;
    PooledComponent* source = poolableOf(*sourceObject);
    if (!source) return nullptr;
    SceneObject* object = nextObjectWithKey(source->poolKey());
    if (!object) object = copyOf(*sourceObject);
    object->setActive(true);
    auto* item = object->getComponent<PooledComponent>();
    item->queued_ = false;
    // The hook sees an active object but runs before assignPool, so myPool() does not yet reflect
    // this loan; the lending pool is the argument.
    item->OnExitPool(*this);
    item->assignPool(*this);
    activeItems_.emplace_back(object);
    return object;
}

SceneObject* ComponentObjectPool::copyOf(const SceneObject& source) {
    SceneObject& copy = engine::World::current().instantiate(source);
    // The pool key comes from the object's name, so the copy must bear the template's name to
    // return to the queue the template is looked up in.
    copy.setName(source.name());
    return &copy;
}

SceneObject* ComponentObjectPool::nextObjectWithKey(std::string_view key) {
    auto& queue = queueWithKey(key);
    if (queue.empty()) return nullptr;
    engine::Ref<PooledComponent> entry = queue.front();
    queue.pop_front();
    // A parked object may have been destroyed meanwhile. Its entry is dropped and null returned,
    // which makes nextObjectThatMatches create a copy even if later entries are still good.
    if (!entry) {
        VDebug::LogError("had trouble dequeing an pooled item for: " + std::string(key));
        return nullptr;
    }
    return &entry->sceneObject();
}

ComponentObjectPool::Queue& ComponentObjectPool::queueWithKey(std::string_view key) {
    if (auto found = objectPool_.find(key); found != objectPool_.end()) return found->second;
    return objectPool_[std::string(key)];
}

void ComponentObjectPool::returnObject(SceneObject* sourceObject) {
    if (!sourceObject) return;
    PooledComponent* item = poolableOf(*sourceObject);
    // A second return of a parked object stops here, before the hook could raise reuseIndex again.
    if (!item || item->queued_) return;
    if (SceneObject* parent = containerParent.get())
        sourceObject->transform().setParent(&parent->transform());
    forget(*sourceObject);
    // The entry hook runs while the object is still active, and also for objects that the kill key
    // destroys right after.
    item->OnEnterPool(*this);
    sourceObject->setActive(false);
    queueItemWithKey(*item, item->poolKey());
}

void ComponentObjectPool::forget(const SceneObject& object) {
    auto listed = std::find_if(activeItems_.begin(), activeItems_.end(),
                               [&](const auto& ref) { return ref.get() == &object; });
    if (listed != activeItems_.end()) activeItems_.erase(listed);
    // Entries of objects destroyed while lent are swept out on each return, as nobody hands those
    // back.
    std::erase_if(activeItems_, [](const auto& ref) { return ref.isNone(); });
}

void ComponentObjectPool::returnObjects(const std::vector<SceneObject*>& objects) {
    for (SceneObject* object : objects) returnObject(object);
}

void ComponentObjectPool::queueItemWithKey(PooledComponent& item, std::string_view key) {
    // Tested before anything is queued, so an object with this key is never parked for reuse.
    if (key == killKey) {
        engine::World::current().destroyImmediate(item.sceneObject());
        return;
    }
    item.sceneObject().setActive(false);
    if (item.queued_) return;
    item.queued_ = true;
    queueWithKey(key).emplace_back(&item);
}

void ComponentObjectPool::returnAllObjects() {
    if (activeItems_.empty()) return;
    itemsToPool_ = activeItems_;
    // Emptied before the loop, so whatever deactivating an object does to activeItems_ cannot
    // disturb the list being walked.
    activeItems_.clear();
    for (const auto& ref : itemsToPool_) {
        SceneObject* object = ref.get();
        if (!object) continue;
        if (auto* item = object->getComponent<PooledComponent>())
            queueItemWithKey(*item, item->poolKey());
        else
            VDebug::Log(notPoolable);
    }
    itemsToPool_.clear();
}

void ComponentObjectPool::returnInactiveObjects() {
    if (activeItems_.empty()) return;
    // returnObject erases from activeItems_ through forget, so the loop needs a copy to walk.
    itemsToPool_ = activeItems_;
    for (const auto& ref : itemsToPool_)
        if (SceneObject* object = ref.get(); object && !object->isActive()) returnObject(object);
    itemsToPool_.clear();
}

void ComponentObjectPool::prepareFor(const SceneObject& source) {
    constexpr std::size_t firstRoom = 8;  // what a queue takes when it first grows
    if (auto* item = source.getComponent<PooledComponent>()) queueWithKey(item->poolKey()).reserve(firstRoom);
}

std::size_t ComponentObjectPool::lentCount() const {
    return static_cast<std::size_t>(std::count_if(activeItems_.begin(), activeItems_.end(),
                                                  [](const auto& ref) { return !ref.isNone(); }));
}

std::size_t ComponentObjectPool::idleCount() const {
    std::size_t count = 0;
    // Counts queue entries, so an object destroyed while parked is included until its entry is
    // popped.
    for (const auto& [key, queue] : objectPool_) count += queue.size();
    return count;
}

}  // namespace zorbly
