#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/Bounds.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

class Mesh;
struct Shape;

/// A trigger volume that follows its object's transform, scale included. It moves nothing; it
/// tells the components on its own object when other colliders enter, stay in and leave it.
/// Which layers meet is decided by the layer table in content, never by game code.
class Collider : public Component {
public:
    /// Two colliders make contacts when at least one of them is a trigger.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    /// World bounds of the volume as it stands now.
    virtual Bounds bounds() const;
    /// The nearest point of the volume to `point` (the point itself when inside).
    virtual Vector3 closestPoint(Vector3 point) const;

    static void describe(Type<Collider>& type);
    void onEnable() override;
    void onDisable() override;

    /// The volume in world space as it stands now.
    virtual Shape shape() const = 0;

    /// Tells the contacts that the collider's own values changed. The setters call it, and so
    /// does whatever writes a described field.
    void valuesChanged();

private:
    friend class Physics;
    friend class ContactTracker;
    bool isTrigger_ = true;
    std::uint32_t contactId_ = 0;     // while enabled: its registration, which names it in contacts
    std::uint32_t entry_ = 0;         // while enabled: its place in the world's table
    std::uint32_t registration_ = 0;  // while enabled: its place in the contacts' table
};

/// A box of `size` around `center`, in the object's local space.
class BoxCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    Vector3 size() const { return size_; }
    void setCenter(Vector3 center);
    void setSize(Vector3 size);
    Shape shape() const override;
    static void describe(Type<BoxCollider>& type);

private:
    Vector3 center_{};
    Vector3 size_{1, 1, 1};
};

/// A sphere of `radius` around `center`; the radius scales by the largest axis of the scale.
class SphereCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    float radius() const { return radius_; }
    void setCenter(Vector3 center);
    void setRadius(float radius);
    Vector3 worldCenter() const;
    float worldRadius() const;
    Shape shape() const override;
    static void describe(Type<SphereCollider>& type);

private:
    Vector3 center_{};
    float radius_ = 0.5f;
};

/// A mesh for rays only (picking, terrain height); it never makes contacts. Its front faces are hit.
class MeshCollider final : public Collider {
public:
    Ref<Mesh> mesh;
    Shape shape() const override;
    Vector3 closestPoint(Vector3 point) const override;  // on its bounds
    static void describe(Type<MeshCollider>& type);
};

}  // namespace engine
