#include "engine/physics/Collider.hpp"

#include "engine/physics/Physics.hpp"
#include "engine/physics/Shape.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

ENGINE_REGISTER(Collider);
ENGINE_REGISTER(BoxCollider);
ENGINE_REGISTER(SphereCollider);
ENGINE_REGISTER(MeshCollider);

void Collider::describe(Type<Collider>& type) { type.field<&Collider::isTrigger>("isTrigger"); }

void Collider::onEnable() { world().physics().add(*this); }
void Collider::onDisable() { world().physics().remove(*this); }

Bounds Collider::bounds() const { return shape().bounds(); }
Vector3 Collider::closestPoint(Vector3 point) const { return engine::closestPoint(shape(), point); }

void BoxCollider::describe(Type<BoxCollider>& type) {
    type.field<&BoxCollider::center>("center").field<&BoxCollider::size>("size");
}
Shape BoxCollider::shape() const { return Shape::box(transform().localToWorld(), center, size); }

void SphereCollider::describe(Type<SphereCollider>& type) {
    type.field<&SphereCollider::center>("center").field<&SphereCollider::radius>("radius");
}
Shape SphereCollider::shape() const { return Shape::sphere(transform().localToWorld(), center, radius); }
Vector3 SphereCollider::worldCenter() const { return transform().transformPoint(center); }
float SphereCollider::worldRadius() const { return shape().radius; }

void MeshCollider::describe(Type<MeshCollider>&) {}
Shape MeshCollider::shape() const { return Shape::around(transform().localToWorld(), Bounds{}); }
Vector3 MeshCollider::closestPoint(Vector3 point) const { return bounds().closestPoint(point); }

std::optional<ShapeHit> raycast(const MeshCollider&, const Ray&, float) { return std::nullopt; }

}  // namespace engine
