#pragma once
#include <memory>

#include "engine/scene/Component.hpp"
#include "engine/values/Bounds.hpp"

namespace engine {

template <class T>
class Type;

class Mesh;
class Material;

/// Draws a mesh with a material where its object is. Equal meshes with equal materials are drawn
/// together as instances.
class MeshRenderer : public Component {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    Ref<Mesh> mesh;
    Ref<Material> sharedMaterial;
    /// Stored for the game; casting draws a soft blob on the ground under the object.
    bool castShadows = true;
    bool receiveShadows = true;

    /// This renderer's own copy of the shared material, made on first use: changing it changes
    /// this renderer alone.
    Material& material();
    /// What it draws with: its own copy when it has one, else the shared material.
    Material* drawnMaterial() const;
    void setMaterial(Material* material);

    /// The mesh's box in world space.
    Bounds bounds() const;

    static void describe(Type<MeshRenderer>& type);

private:
    std::unique_ptr<Material> own_;
};

}  // namespace engine
