#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

class Component;
class SceneObject;
class Transform;

/// Where the objects that a system watches stand, written by their transforms each time one
/// changes (see `Transform::writePlacement`), so that a system reading many objects a step (the
/// contacts) reads one table instead of every object's memory. A root object's world pose is its
/// local one and is copied whole; an object under a parent only marks the change, and its world
/// values are read from its transform.
///
/// A placement lies in three tables by slot, so that a crowd's moves write, and a pass over it
/// reads, 20 bytes an object: where it stands with the count of its changes, the count of the
/// changes of the rest, and the rest (its rotation, scale, layer and whether it is a root).
class Placements {
public:
    /// What a move writes: a root's position, and a count that moves with each change of the
    /// placement, the position's, the rest's and the parent's.
    struct Where {
        Vector3 position{};
        std::uint32_t version = 0;
    };
    /// A placement whole, as a system that makes a volume again reads it.
    struct Placement {
        Vector3 position{};
        Quaternion rotation = Quaternion::identity();
        Vector3 scale{1, 1, 1};
        std::uint32_t version = 0;
        int layer = 0;     // the object's layer
        bool root = true;  // false: the pose above is not the world's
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
    /// By event, the one component that hears it when exactly one of the object's first `counted`
    /// does and it has no more, else none: what a pass calls without reading the object's list.
    using Hearers = std::array<Component*, 3>;

    Placements() = default;
    Placements(const Placements&) = delete;
    Placements& operator=(const Placements&) = delete;
    /// Lets go of every transform still watched.
    ~Placements();

    /// Starts watching (or counts one more watcher of) a transform; returns its slot.
    std::uint32_t watch(Transform& transform);
    /// One watcher fewer; the last lets the transform go.
    void unwatch(Transform& transform);

    /// The placements' positions and counts by slot, for a pass over many.
    const Where* wheres() const { return where_.data(); }
    /// By slot, a count that moves with each change of the rotation, the scale, the layer or the
    /// parent, and not with a move alone: while it stands, a root's volume only moves with it.
    const std::uint32_t* reposes() const { return reposed_.data(); }
    Placement operator[](std::uint32_t slot) const {
        const Pose& pose = poses_[slot];
        return {where_[slot].position, pose.rotation, pose.scale,
                where_[slot].version,  pose.layer,    pose.root};
    }
    /// What the object's components handle, kept apart from the poses so that the contacts read a
    /// few bytes a side and only the components that hear an event.
    const Handlers& handlers(std::uint32_t slot) const { return handlers_[slot]; }
    /// Kept with the handlers, from the same list of components, in a table apart.
    const Hearers& hearers(std::uint32_t slot) const { return hearers_[slot]; }

private:
    friend class Transform;
    friend class SceneObject;
    void setLayer(std::uint32_t slot, int layer) {
        poses_[slot].layer = layer;
        ++where_[slot].version;
        ++reposed_[slot];
    }
    /// Each time the object's list of components changes.
    void setHandlers(std::uint32_t slot, const SceneObject& object, const Handlers& handlers);

    struct Pose {
        Quaternion rotation = Quaternion::identity();
        Vector3 scale{1, 1, 1};
        int layer = 0;
        bool root = true;
        std::uint32_t watchers = 0;
    };
    std::vector<Where> where_;
    std::vector<std::uint32_t> reposed_;
    std::vector<Pose> poses_;
    std::vector<Handlers> handlers_;   // by slot
    std::vector<Hearers> hearers_;     // by slot
    std::vector<Transform*> watched_;  // by slot; null when free
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
