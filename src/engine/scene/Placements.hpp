#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

class SceneObject;
class Transform;

/// Where the objects that a system watches stand, written by their transforms each time one
/// changes (see `Transform::writePlacement`), so that a system reading many objects a step (the
/// contacts) reads one table instead of every object's memory. A root object's world pose is its
/// local one and is copied whole; an object under a parent only marks the change, and its world
/// values are read from its transform.
class Placements {
public:
    struct Placement {
        Vector3 position{};
        Quaternion rotation = Quaternion::identity();
        Vector3 scale{1, 1, 1};
        std::uint32_t version = 0;  // moves with each change of the pose or the parent
        int layer = 0;              // the object's layer
        bool root = true;           // false: the pose above is not the world's
        std::uint32_t watchers = 0;
    };

    /// What an object's components handle of the trigger events: which events some component
    /// handles (bit 0 the entering, 1 the stay, 2 the leaving), and by event which of its first
    /// `counted` components do (bit k for the k-th), unless it has more.
    struct Handlers {
        static constexpr std::size_t counted = 8;
        std::uint8_t events = 0;
        bool many = false;  // more components than counted: each is asked
        std::array<std::uint8_t, 3> components{};
    };
    /// Counts them from the object's components. A component without a registered class hears
    /// every event.
    static Handlers handlersOf(const SceneObject& object);

    Placements() = default;
    Placements(const Placements&) = delete;
    Placements& operator=(const Placements&) = delete;
    /// Lets go of every transform still watched.
    ~Placements();

    /// Starts watching (or counts one more watcher of) a transform; returns its slot.
    std::uint32_t watch(Transform& transform);
    /// One watcher fewer; the last lets the transform go.
    void unwatch(Transform& transform);

    const Placement& operator[](std::uint32_t slot) const { return slots_[slot]; }
    /// What the object's components handle, kept apart from the poses so that the contacts read a
    /// few bytes a side and only the components that hear an event.
    const Handlers& handlers(std::uint32_t slot) const { return handlers_[slot]; }

private:
    friend class Transform;
    friend class SceneObject;
    void setLayer(std::uint32_t slot, int layer) { slots_[slot].layer = layer; }
    void setHandlers(std::uint32_t slot, const Handlers& handlers) { handlers_[slot] = handlers; }

    std::vector<Placement> slots_;
    std::vector<Handlers> handlers_;   // by slot
    std::vector<Transform*> watched_;  // by slot; null when free
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
