#include "engine/physics/Collider.hpp"

#include "engine/physics/Physics.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

ENGINE_REGISTER(Collider);
ENGINE_REGISTER(BoxCollider);
ENGINE_REGISTER(SphereCollider);
ENGINE_REGISTER(MeshCollider);

void Collider::describe(Type<Collider>& type) { type.field<&Collider::isTrigger>("isTrigger"); }

void Collider::onEnable() { world().physics().add(*this); }
void Collider::onDisable() { world().physics().remove(*this); }

void BoxCollider::describe(Type<BoxCollider>& type) {
    type.field<&BoxCollider::center>("center").field<&BoxCollider::size>("size");
}
Bounds BoxCollider::bounds() const { return {}; }
Vector3 BoxCollider::closestPoint(Vector3 point) const { return point; }

void SphereCollider::describe(Type<SphereCollider>& type) {
    type.field<&SphereCollider::center>("center").field<&SphereCollider::radius>("radius");
}
Bounds SphereCollider::bounds() const { return {}; }
Vector3 SphereCollider::closestPoint(Vector3 point) const { return point; }
Vector3 SphereCollider::worldCenter() const { return center; }
float SphereCollider::worldRadius() const { return radius; }

void MeshCollider::describe(Type<MeshCollider>&) {}
Bounds MeshCollider::bounds() const { return {}; }
Vector3 MeshCollider::closestPoint(Vector3 point) const { return point; }

}  // namespace engine
