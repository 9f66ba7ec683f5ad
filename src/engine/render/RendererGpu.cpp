/*
 * Turns the engine's meshes, materials and built vertices into what the GPU draws from.
 * `geometryOf` keeps uploaded geometry for each mesh and refreshes it when the mesh's version
 * changes, while `forgetDeadMeshes` drops what is left of destroyed ones. `apply` picks one of
 * four programs, by lighting and by whether there is a texture, and sets its uniforms, texture and
 * blending before a draw. It reads the scene's lights from the shared rig, and remembers the last
 * program and texture to count changes.
 */
#include "engine/render/RendererGpu.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Shaders.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/gles/Texture.hpp"

namespace engine {

namespace {
constexpr float defaultAmbient = 0.42f;

// Clamps first, so -0.2 gives 0 and 1.7 gives 255 instead of wrapping round; 0.5 gives 128.
std::uint8_t byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// Lies flat, facing up, and runs from -1 to 1, so scaling it by a radius gives a blob of that
// radius.
void uploadUnitQuad(gles::Geometry& quad) {
    const gles::Vertex corners[4] = {{{-1, 0, -1}, {0, 1, 0}, {255, 255, 255, 255}, {0, 0}},
                                     {{-1, 0, 1}, {0, 1, 0}, {255, 255, 255, 255}, {0, 1}},
                                     {{1, 0, 1}, {0, 1, 0}, {255, 255, 255, 255}, {1, 1}},
                                     {{1, 0, -1}, {0, 1, 0}, {255, 255, 255, 255}, {1, 0}}};
    const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    quad.upload(corners, indices, false);
}

// Asks whether the property is set rather than looking at its value, so an explicit zero is kept.
Vector4 propertyOr(const Material& material, const char* name, Vector4 fallback) {
    return material.hasProperty(name) ? material.getVector(name) : fallback;
}

void setVector(gles::Program& program, const char* name, Vector4 v) {
    gles::Program::set(program.uniform(name), v.x, v.y, v.z, v.w);
}
}  // namespace

gles::Vertex toGpu(const DrawVertex& vertex) {
    return {{vertex.position.x, vertex.position.y, vertex.position.z},
            {0, 0, 0},
            {vertex.colour.r, vertex.colour.g, vertex.colour.b, vertex.colour.a},
            {vertex.uv.x, vertex.uv.y}};
}

gles::Instance instanceOf(const Matrix4x4& model, Color tint) {
    gles::Instance instance;
    // The matrix is copied as raw bytes, so both sides must have the same size.
    static_assert(sizeof(model.m) == sizeof(instance.model));
    std::memcpy(instance.model, model.m.data(), sizeof(instance.model));
    instance.tint[0] = tint.r;
    instance.tint[1] = tint.g;
    instance.tint[2] = tint.b;
    instance.tint[3] = tint.a;
    return instance;
}

Renderer::Gpu::Gpu()
    : lit(shaders::litVertex, shaders::fragment),
      unlit(shaders::unlitVertex, shaders::fragment),
      plainLit(shaders::litVertex, shaders::plainFragment),
      plainUnlit(shaders::unlitVertex, shaders::plainFragment),
      defaultLit(std::make_unique<Material>()),
      defaultUnlit(std::make_unique<Material>()) {
    const gles::Instance plain = instanceOf(Matrix4x4::identity(), Color(1, 1, 1, 1));
    identity.upload({&plain, 1});
    uploadUnitQuad(unitQuad);
    // Serves the shadow blobs and the built triangles that have no material of their own; both
    // rely on alpha blending.
    defaultUnlit->shader = ShaderKind::unlit;
    defaultUnlit->blend = BlendMode::transparent;
    gles::Program::releaseCompiler();  // the renderer makes no program after these
}

// An address alone does not identify a mesh, since a new one may be created where a destroyed one
// stood. The entry therefore counts only while its handle still points to this mesh and the
// version matches. The reference returned stays valid until the entry is erased or its geometry
// replaced.
const gles::Geometry& Renderer::Gpu::geometryOf(const Mesh& mesh) {
    MeshCache& cache = meshes[&mesh];
    if (cache.geometry && cache.mesh.get() == &mesh && cache.version == mesh.version())
        return *cache.geometry;
    if (!cache.geometry || cache.mesh.get() != &mesh) cache.geometry = std::make_unique<gles::Geometry>();
    cache.mesh = const_cast<Mesh*>(&mesh);
    cache.version = mesh.version();
    vertices.clear();
    const auto& positions = mesh.vertices();
    // Positions set the vertex count. Where the other arrays are shorter, a vertex gets a zero
    // normal, white, or a zero texture coordinate.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3 n = i < mesh.normals().size() ? mesh.normals()[i] : Vector3{};
        const Color c = i < mesh.colors().size() ? mesh.colors()[i] : Color(1, 1, 1, 1);
        const Vector2 uv = i < mesh.uv().size() ? mesh.uv()[i] : Vector2{};
        vertices.push_back({{positions[i].x, positions[i].y, positions[i].z},
                            {n.x, n.y, n.z},
                            {byte(c.r), byte(c.g), byte(c.b), byte(c.a)},
                            {uv.x, uv.y}});
    }
    cache.geometry->upload(vertices, mesh.triangles(), false);
    // Comes last, because the loop and the upload still read the mesh's arrays.
    mesh.letGo();
    return *cache.geometry;
}

// Frees geometry that draw items point to, so it belongs after the frame's last draw, where
// `endFrame` calls it.
void Renderer::Gpu::forgetDeadMeshes() {
    std::erase_if(meshes, [](const auto& entry) { return entry.second.mesh.get() != entry.first; });
}

gles::Program& Renderer::Gpu::apply(const Material& material, const float* viewProjection,
                                    const TextureSource* texture) {
    // A texture passed in wins over the material's own. If neither yields a GPU texture, a plain
    // program is used, which is given no sampler.
    const TextureSource* source = texture ? texture : material.mainTexture.get();
    const gles::Texture* gpuTexture = source ? source->gpuTexture() : nullptr;
    const bool lighted = material.shader == ShaderKind::lit;
    gles::Program& program = gpuTexture ? (lighted ? lit : unlit) : (lighted ? plainLit : plainUnlit);
    program.use();
    if (&program != usedProgram) device.countChange();
    usedProgram = &program;
    // Uniforms are set on each call, even if the program stays the same, because the material or
    // the camera may have changed.
    gles::Program::setMatrix(program.uniform("uViewProjection"), viewProjection);
    setVector(program, "_Color", propertyOr(material, "_Color", Vector4{1, 1, 1, 1}));
    setVector(program, "_MainTex_ST", propertyOr(material, "_MainTex_ST", Vector4{1, 1, 0, 0}));
    gles::Program::set(program.uniform("_AlphaLevel"),
                       material.hasProperty("_AlphaLevel") ? material.getFloat("_AlphaLevel") : 1.0f);
    if (lighted) {
        // A material that sets its own light or light colour overrides the scene's, one property
        // at a time.
        setVector(program, "_Light01", propertyOr(material, "_Light01", lights.key));
        setVector(program, "_Light02", propertyOr(material, "_Light02", lights.fill));
        setVector(program, "_Colour", propertyOr(material, "_Colour", lights.keyColour));
        setVector(program, "_ColourFill", propertyOr(material, "_ColourFill", lights.fillColour));
        gles::Program::set(program.uniform("_Saturation"), material.getFloat("_Saturation"));
        gles::Program::set(program.uniform("_Brightness"), material.getFloat("_Brightness"));
        gles::Program::set(program.uniform("_Ambient"),
                           material.hasProperty("_Ambient") ? material.getFloat("_Ambient") : defaultAmbient);
    }
    if (gpuTexture) {
        gpuTexture->bind(0);
        gles::Program::set(program.uniform("_MainTex"), 0);
        if (gpuTexture != usedTexture) device.countChange();
        usedTexture = gpuTexture;
    }
    // Indexed by the value of `BlendMode`, so the entries must stay in the order of that enum.
    static constexpr gles::Blend blends[] = {gles::Blend::opaque, gles::Blend::alpha, gles::Blend::additive};
    device.setBlend(blends[static_cast<int>(material.blend)]);
    return program;
}

}  // namespace engine
