#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/ObjectMemory.hpp"
#include "engine/scene/Placements.hpp"
#include "engine/values/Matrix4x4.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

class SceneObject;

/// Where an object is: local position, rotation and scale under its parent, and its ordered
/// children. Left-handed, y up, +z forward. World values are derived and cached.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return *owner_; }

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const;
    void setLocalPosition(Vector3 p) {
        localPosition_ = p;
        markMoved();
    }
    void setLocalRotation(Quaternion r);
    void setLocalScale(Vector3 s);
    void setLocalEulerAngles(Vector3 degrees);

    // A root's world values are its local ones, read and written without a call.
    Vector3 position() const { return parent_ ? worldPosition() : localPosition_; }
    Quaternion rotation() const;
    Vector3 eulerAngles() const;
    Vector3 lossyScale() const;
    void setPosition(Vector3 p) {
        if (parent_)
            setPositionUnder(p);
        else
            setLocalPosition(p);
    }
    void setRotation(Quaternion r);
    void setEulerAngles(Vector3 degrees);
    void setPositionAndRotation(Vector3 p, Quaternion r);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    void translate(Vector3 offset, bool inWorldSpace = false);
    void rotate(Vector3 eulerDegrees, bool inWorldSpace = false);
    void lookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    Vector3 transformDirection(Vector3 local) const;
    Vector3 inverseTransformDirection(Vector3 world) const;
    Vector3 transformVector(Vector3 local) const;
    const Matrix4x4& localToWorld() const;
    Matrix4x4 worldToLocal() const;

    // Hierarchy. Re-parenting either keeps the world pose or the local values.
    Transform* parent() const { return parent_; }
    void setParent(Transform* parent, bool keepWorldPose = true);
    std::size_t childCount() const { return children_.size(); }
    Transform& child(std::size_t index) const { return *children_.at(index); }
    std::span<Transform* const> children() const { return children_; }
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(static_cast<std::size_t>(-1)); }
    /// A descendant by a '/'-separated path of names, or null.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

    /// Moves each time this transform or one of its ancestors changes, for caches of world values.
    std::uint32_t version() const { return version_; }

private:
    friend class SceneObject;
    friend class World;
    friend class Placements;
    void markDirty() {
        dirty_ = true;
        ++version_;
        if (placements_) writePlacement();
        if (!children_.empty()) markChildrenDirty();
    }
    /// The same for a change of the position alone: a root that was a root when its placement was
    /// last written writes only its position and the count, 16 bytes of the placements.
    void markMoved() {
        dirty_ = true;
        ++version_;
        if (placements_) writePosition();
        if (!children_.empty()) markChildrenDirty();
    }
    void writePlacement() const;
    void writePosition() const;
    void markChildrenDirty();
    Vector3 worldPosition() const;
    void setPositionUnder(Vector3 p);
    /// Sets the local values that give this world pose under `parent` (none: the world itself).
    void takeWorldPose(Vector3 position, Quaternion rotation, Vector3 scale, const Transform* parent);
    // What a move reads and writes comes first, side by side: 56 bytes from the parent to the
    // list of children. The rest of the pose follows, and the cached matrix last.
    SceneObject* owner_;
    Transform* parent_ = nullptr;
    Vector3 localPosition_{};
    std::uint32_t version_ = 0;
    Placements* placements_ = nullptr;  // while a system watches where it stands
    std::uint32_t placementSlot_ = 0;
    mutable bool dirty_ = true;
    mutable bool placedAsRoot_ = false;  // whether it was a root when its placement was last written
    detail::ObjectList<Transform*> children_;
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_{1, 1, 1};
    mutable Matrix4x4 localToWorld_;
};

// Inline: every move of a watched transform writes its placement. A root's pose is copied whole;
// one under a parent only counts the change. The rotation and scale of a root's placement are
// those of its transform as long as it stays a root, since each change of them writes the whole.
inline void Transform::writePlacement() const {
    const std::uint32_t slot = placementSlot_;
    Placements::Where& where = placements_->where_[slot];
    Placements::Pose& pose = placements_->poses_[slot];
    ++where.version;
    ++placements_->reposed_[slot];
    placedAsRoot_ = pose.root = parent_ == nullptr;
    if (!pose.root) return;
    where.position = localPosition_;
    pose.rotation = localRotation_;
    pose.scale = localScale_;
}

inline void Transform::writePosition() const {
    if (!placedAsRoot_ || parent_ != nullptr) return writePlacement();
    Placements::Where& where = placements_->where_[placementSlot_];
    ++where.version;
    where.position = localPosition_;
}

}  // namespace engine
