/*
 * Ties trigger volumes to the world's physics and answers geometric questions about them. A
 * collider is added on enable and removed on disable; a setter stores its value first and calls
 * valuesChanged after, so that physics is refreshed with the new value in place. Each kind builds
 * its world-space shape afresh from the transform on every call, and bounds and nearest points are
 * worked out from that shape. A ray against a mesh is tested triangle by triangle.
 */
#include "engine/physics/Collider.hpp"

#include "engine/physics/Physics.hpp"
#include "engine/physics/Shape.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"

namespace engine {

ENGINE_REGISTER(Collider);
ENGINE_REGISTER(BoxCollider);
ENGINE_REGISTER(SphereCollider);
ENGINE_REGISTER(MeshCollider);

void Collider::describe(Type<Collider>& type) { type.field<&Collider::isTrigger_>("isTrigger"); }

void Collider::onEnable() { world().physics().add(*this); }
void Collider::onDisable() { world().physics().remove(*this); }
void Collider::valuesChanged() {
    // The id is 0 while the collider is not registered, so a value set on a disabled one is only
    // stored.
    if (contactId_ != 0) world().physics().refresh(*this);
}
void Collider::setTrigger(bool trigger) {
    isTrigger_ = trigger;
    valuesChanged();
}

Bounds Collider::bounds() const { return shape().bounds(); }
Vector3 Collider::closestPoint(Vector3 point) const { return engine::closestPoint(shape(), point); }

void BoxCollider::describe(Type<BoxCollider>& type) {
    type.field<&BoxCollider::center_>("center").field<&BoxCollider::size_>("size");
}
void BoxCollider::setCenter(Vector3 center) {
    center_ = center;
    valuesChanged();
}
void BoxCollider::setSize(Vector3 size) {
    size_ = size;
    valuesChanged();
}
Shape BoxCollider::shape() const { return Shape::box(transform().localToWorld(), center_, size_); }

void SphereCollider::describe(Type<SphereCollider>& type) {
    type.field<&SphereCollider::center_>("center").field<&SphereCollider::radius_>("radius");
}
void SphereCollider::setCenter(Vector3 center) {
    center_ = center;
    valuesChanged();
}
void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    valuesChanged();
}
// From the world position and scale, which a root object has without building its matrix.
Shape SphereCollider::shape() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    // Magnitudes are compared, so a mirrored axis counts by its size: scale (2, -3, 1) gives 3,
    // and a radius of 0.5 becomes 1.5.
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return Shape::sphere(center_ == Vector3::zero() ? t.position() : t.transformPoint(center_),
                         std::abs(radius_) * largest);
}
Vector3 SphereCollider::worldCenter() const { return transform().transformPoint(center_); }
float SphereCollider::worldRadius() const { return shape().radius; }

void MeshCollider::describe(Type<MeshCollider>& type) { type.field<&MeshCollider::mesh>("mesh"); }
Shape MeshCollider::shape() const {
    const Mesh* m = mesh.get();
    // Without a mesh there is still a shape, made from default bounds, whereas a raycast then
    // reports no hit.
    return Shape::around(transform().localToWorld(), m ? m->bounds() : Bounds{});
}
Vector3 MeshCollider::closestPoint(Vector3 point) const { return bounds().closestPoint(point); }

// The ray goes into the mesh's own space unnormalised, so that its parameter stays the world
// distance. Faces are told front from back there, so a mirrored mesh is hit from the side it
// shows.
std::optional<ShapeHit> raycast(const MeshCollider& collider, const Ray& ray, float maxDistance) {
    const Mesh* mesh = collider.mesh.get();
    if (!mesh) return std::nullopt;
    const Matrix4x4& toWorld = collider.transform().localToWorld();
    const Matrix4x4 toLocal = toWorld.inverse();
    Ray local;
    local.origin = toLocal.multiplyPoint3x4(ray.origin);
    // At scale 2 a unit direction becomes 0.5 long here, and a face 10 away in the world lies 5
    // away: the parameter is still 10.
    local.direction = toLocal.multiplyVector(ray.direction);
    const std::vector<Vector3>& v = mesh->vertices();
    const std::vector<std::uint32_t>& t = mesh->triangles();
    std::optional<ShapeHit> nearest;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        if (std::max({t[i], t[i + 1], t[i + 2]}) >= v.size()) continue;  // vertices replaced since
        const Vector3 &a = v[t[i]], &b = v[t[i + 1]], &c = v[t[i + 2]];
        // The reach shrinks to the nearest hit so far, so the order of the triangles does not let
        // a farther one win.
        const float within = nearest ? nearest->distance : maxDistance;
        if (const auto d = raycastTriangle(local, a, b, c, within))
            nearest = ShapeHit{*d, {}, Vector3::cross(b - a, c - a)};
    }
    if (!nearest) return std::nullopt;
    nearest->point = ray.getPoint(nearest->distance);
    // Normals need the inverse transpose to stay perpendicular under uneven scale: with scale (2,
    // 1, 1), normal (1, 1, 0) becomes (0.5, 1, 0), still square to the edge (1, -1, 0), now (2,
    // -1, 0).
    nearest->normal = toLocal.transpose().multiplyVector(nearest->normal).normalized();
    return nearest;
}

}  // namespace engine
