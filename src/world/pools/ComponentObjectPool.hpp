#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/TextHelpers.hpp"
#include "engine/scene/ObjectMemory.hpp"
#include "engine/scene/Ref.hpp"
#include "foundation/containers/RingQueue.hpp"

namespace engine {
class SceneObject;
}

namespace zorbly {

class PooledComponent;

/// A keyed pool of scene objects that carry a `PooledComponent`: hands out an idle object of a
/// template's kind, or a new copy, and takes objects back. Make it with `create`, so that the
/// objects it lends can tell whether it still exists.
class ComponentObjectPool : public std::enable_shared_from_this<ComponentObjectPool> {
public:
    /// The key of objects that are destroyed instead of parked.
    static constexpr std::string_view killKey = "killonpooling";

    static std::shared_ptr<ComponentObjectPool> create();

    /// Where returned objects are parked; none leaves them where they are.
    engine::Ref<engine::SceneObject> containerParent;

    engine::SceneObject* nextObjectThatMatches(const engine::SceneObject* sourceObject);
    engine::SceneObject* nextObjectWithKey(std::string_view key);
    /// The idle objects of a key, oldest first.
    // In object memory, as the objects are: a queue that grows past the most it ever held takes
    // the room that a smaller one gave back.
    using Queue =
        Tarnwick::Collections::RingQueue<engine::Ref<PooledComponent>,
                                         engine::detail::ObjectMemoryAllocator<engine::Ref<PooledComponent>>>;
    Queue& queueWithKey(std::string_view key);

    /// The full return path. An object that is already parked is left as it is.
    void returnObject(engine::SceneObject* sourceObject);
    void returnObjects(const std::vector<engine::SceneObject*>& objects);
    void queueItemWithKey(PooledComponent& item, std::string_view key);
    /// Parks every lent object where it stands, without the entry hook.
    void returnAllObjects();
    /// The full return of every lent object that has been deactivated meanwhile.
    void returnInactiveObjects();

    /// The lent objects in hand-out order; one destroyed meanwhile reads as none until the next return.
    const engine::ObjectList<engine::Ref<engine::SceneObject>>& activeItems() const { return activeItems_; }
    /// Makes the queue of the objects of `source`'s kind, with room for the first few, before
    /// any is made: for the templates a level lends out. Nothing else changes.
    void prepareFor(const engine::SceneObject& source);
    /// Lent objects that still exist.
    std::size_t lentCount() const;
    /// Idle objects under all keys.
    std::size_t idleCount() const;

private:
    ComponentObjectPool() = default;
    engine::SceneObject* copyOf(const engine::SceneObject& source);
    void forget(const engine::SceneObject& object);

    // Found by a view of the key; the hash is the one std::string has.
    std::unordered_map<std::string, Queue, text::ExactHash, std::equal_to<>> objectPool_;
    engine::ObjectList<engine::Ref<engine::SceneObject>> activeItems_;
    engine::ObjectList<engine::Ref<engine::SceneObject>> itemsToPool_;
};

}  // namespace zorbly
