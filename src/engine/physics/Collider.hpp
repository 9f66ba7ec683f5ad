#pragma once
#include "engine/scene/Component.hpp"
#include "engine/values/Bounds.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

class Mesh;

/// A trigger volume that follows its object's transform, scale included. It moves nothing; it
/// tells the components on its own object when other colliders enter, stay in and leave it.
/// Which layers meet is decided by the layer table in content, never by game code.
class Collider : public Component {
public:
    bool isTrigger = true;
    /// World bounds of the volume as it stands now.
    virtual Bounds bounds() const = 0;
    /// The nearest point of the volume to `point` (the point itself when inside).
    virtual Vector3 closestPoint(Vector3 point) const = 0;

    static void describe(Type<Collider>& type);
    void onEnable() override;
    void onDisable() override;
};

/// A box of `size` around `center`, in the object's local space.
class BoxCollider final : public Collider {
public:
    Vector3 center{};
    Vector3 size{1, 1, 1};
    Bounds bounds() const override;
    Vector3 closestPoint(Vector3 point) const override;
    static void describe(Type<BoxCollider>& type);
};

/// A sphere of `radius` around `center`; the radius scales by the largest axis of the scale.
class SphereCollider final : public Collider {
public:
    Vector3 center{};
    float radius = 0.5f;
    Bounds bounds() const override;
    Vector3 closestPoint(Vector3 point) const override;
    Vector3 worldCenter() const;
    float worldRadius() const;
    static void describe(Type<SphereCollider>& type);
};

/// A mesh for rays only (picking, terrain height); it never makes contacts.
class MeshCollider final : public Collider {
public:
    Ref<Mesh> mesh;
    Bounds bounds() const override;
    Vector3 closestPoint(Vector3 point) const override;
    static void describe(Type<MeshCollider>& type);
};

}  // namespace engine
