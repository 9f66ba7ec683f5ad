/*
 * Chooses the material a mesh is drawn with and works out its box in the world. Once material()
 * has made a private copy, that copy wins over sharedMaterial until setMaterial drops it.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

ENGINE_REGISTER(MeshRenderer);

void MeshRenderer::describe(Type<MeshRenderer>& type) {
    type.field<&MeshRenderer::mesh>("mesh")
        .field<&MeshRenderer::sharedMaterial>("material")
        .field<&MeshRenderer::castShadows>("castShadows")
        .field<&MeshRenderer::receiveShadows>("receiveShadows");
}

MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

Material& MeshRenderer::material() {
    if (!own_) {
        own_ = sharedMaterial ? sharedMaterial->copy() : std::make_unique<Material>();
    }
    return *own_;
}

Material* MeshRenderer::drawnMaterial() const { return own_ ? own_.get() : sharedMaterial.get(); }

void MeshRenderer::setMaterial(Material* material) {
    // The private copy goes first, or drawnMaterial would go on returning it instead of the new
    // shared one.
    own_.reset();
    sharedMaterial = material;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* drawn = mesh.get();
    if (!drawn) return Bounds(transform().position(), Vector3{});
    const Bounds local = drawn->bounds();
    const Matrix4x4& toWorld = transform().localToWorld();
    // Grows from the moved centre over all eight moved corners, so a rotated mesh is still
    // enclosed. The bits of corner pick the signs: 5 is binary 101, giving (+x, -y, +z).
    Bounds result(toWorld.multiplyPoint3x4(local.center), Vector3{});
    const Vector3 e = local.extents;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 offset((corner & 1) ? e.x : -e.x, (corner & 2) ? e.y : -e.y, (corner & 4) ? e.z : -e.z);
        result.encapsulate(toWorld.multiplyPoint3x4(local.center + offset));
    }
    return result;
}

}  // namespace engine
