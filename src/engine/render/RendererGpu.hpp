#pragma once
// The renderer's GPU side, shared by its source files only.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DynamicRenderer.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/gles/Device.hpp"
#include "engine/render/gles/Framebuffer.hpp"
#include "engine/render/gles/Geometry.hpp"
#include "engine/render/gles/Program.hpp"
#include "engine/values/Vector4.hpp"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class Texture;

/// The key and fill light that materials fall back on when they do not set their own.
struct LightRig {
    Vector4 key{-0.35f, 0.8f, -0.5f, 0};
    Vector4 fill{0.6f, 0.3f, 0.4f, 0};
    Vector4 keyColour{0.75f, 0.72f, 0.68f, 1};
    Vector4 fillColour{0.3f, 0.32f, 0.38f, 1};
};

struct MeshCache {
    Ref<Mesh> mesh;
    std::uint32_t version = 0;
    std::unique_ptr<gles::Geometry> geometry;
};

/// One thing to draw this camera: a mesh instance or a range of built triangles.
struct DrawItem {
    const Material* material = nullptr;
    const gles::Geometry* geometry = nullptr;
    const TextureSource* texture = nullptr;  // for built triangles; meshes take their material's
    std::size_t first = 0;
    std::size_t count = 0;
    std::size_t instance = 0;
    int sortingOrder = 0;
    float distance = 0;
    std::size_t order = 0;  // where it came in the list, for a stable sort that needs no scratch memory
};

struct Renderer::Gpu {
    Gpu();
    gles::Device device;
    gles::Program lit;
    gles::Program unlit;
    gles::Program plainLit;  // the same for surfaces with no texture
    gles::Program plainUnlit;
    gles::InstanceStream instances;
    gles::InstanceStream identity;  // one untransformed, untinted instance
    gles::Geometry built;           // this camera's sprites, lines and particles
    gles::Geometry uiGeometry;
    gles::Geometry unitQuad;  // a square of 2 on the xz plane, facing up, for the blobs
    std::unique_ptr<Material> defaultLit;
    std::unique_ptr<Material> defaultUnlit;
    std::unique_ptr<gles::Framebuffer> frame;
    std::unordered_map<const Mesh*, MeshCache> meshes;
    LightRig lights;
    // What the last draw used, to count the changes.
    const gles::Program* usedProgram = nullptr;
    const gles::Texture* usedTexture = nullptr;

    // Scratch lists, kept to spare allocations frame after frame.
    std::vector<Camera*> cameras;
    std::vector<Light*> sceneLights;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<DynamicRenderer*> dynamicRenderers;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    std::vector<gles::Instance> instanceData;
    std::vector<gles::Instance> orderedInstances;
    std::vector<gles::Instance> blobs;
    std::vector<gles::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    TriangleList triangles;

    const gles::Geometry& geometryOf(const Mesh& mesh);
    /// Sets the program, its uniforms, texture and blending for a material.
    gles::Program& apply(const Material& material, const float* viewProjection, const TextureSource* texture);
    void forgetDeadMeshes();
};

gles::Vertex toGpu(const DrawVertex& vertex);
gles::Instance instanceOf(const Matrix4x4& model, Color tint);

}  // namespace engine
