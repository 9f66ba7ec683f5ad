#pragma once
#include <span>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/Bounds.hpp"

namespace Tarnwick {

class VVLine3D;

/// A volume around its object's position: a box or a sphere, with point, volume and line tests,
/// closest points and random points. The box's centre follows the object after each frame.
class VVBounds : public engine::Component {
public:
    enum class BoundsType : std::int32_t { AABB = 0, Sphere = 1 };

    BoundsType type = BoundsType::AABB;
    engine::Bounds bounds;
    float radius = 0;  // of the sphere

    static void describe(engine::Type<VVBounds>& type);
    void awake() override { UpdateBounds(); }
    void onEnable() override { UpdateBounds(); }
    void lateUpdate() override { UpdateBounds(); }
    void onDrawGizmos() override;

    engine::Vector3 Center() const;
    void SetCenter(engine::Vector3 center);
    engine::Vector3 Extents() const { return bounds.extents; }
    void SetExtents(engine::Vector3 extents) { bounds.extents = extents; }
    engine::Bounds GetBounds() const { return bounds; }
    /// A uniform point of the box, for spheres too.
    engine::Vector3 GetRandomPoint() const;
    bool Contains(engine::Vector3 p) const;
    bool Contains(const engine::Transform& t) const;
    /// Whether the two volumes touch or overlap.
    bool Contains(const VVBounds& checkBounds) const;
    /// A box takes the line as a ray from its a: its b does not limit it.
    bool Contains(const VVLine3D& line3D, engine::Vector3& hit) const;
    engine::Vector3 GetClosestPointInOrOnBounds(engine::Vector3 p) const;
    engine::Vector3 GetClosestPointOnBounds(engine::Vector3 p) const;
    /// Inside, onto the nearest face; outside on one axis, onto that face; outside on more, where
    /// the line from the centre crosses the surface (not the nearest point).
    engine::Vector3 GetClosestPointAABB(engine::Vector3 p) const;
    static float ClosestDist(engine::Vector3 p, float centerDelta, float extents, float& closestDist,
                             engine::Vector3& closestDelta);
    void UpdateBounds();
    std::string ToString() const;

private:
    engine::Vector3 CrossingTowards(engine::Vector3 p) const;
};

inline std::span<const engine::EnumName> enumNames(VVBounds::BoundsType) {
    static constexpr engine::EnumName names[] = {{"AABB", 0}, {"Sphere", 1}};
    return names;
}

}  // namespace Tarnwick
