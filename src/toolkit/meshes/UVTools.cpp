/*
 * Supplies texture coordinates from camera views, by object name or by box projection, and answers
 * a model importer's questions about names. A camera-based source recomputes its coordinate late
 * in each frame and flags a change; the injector gathers those flags and serves coordinates to
 * quads by matching object names. Copying components resolve their source once, on waking, and
 * then read it live. The importer settings are plain data, queried through case-insensitive
 * substring tests.
 */
#include "toolkit/meshes/UVTools.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"

ENGINE_REGISTER(Tarnwick::UVTransform);
ENGINE_REGISTER(Tarnwick::UVSource);
ENGINE_REGISTER(Tarnwick::TransfromCopyUV);
ENGINE_REGISTER(Tarnwick::InjectUvs);
ENGINE_REGISTER(Tarnwick::ImportVariables);

namespace Tarnwick {

using engine::Vector2;
using engine::Vector3;

namespace {
// Depth is dropped and nothing is clamped here. Without a camera the result is (0, 0), so an unset
// reference passes as a coordinate and not as an error.
Vector2 viewportPoint(const engine::Camera* camera, const engine::Transform& t) {
    if (!camera) return {};
    const Vector3 p = camera->worldToViewportPoint(t.position());
    return {p.x, p.y};
}
}  // namespace

void UVTransform::describe(engine::Type<UVTransform>& type) {
    type.field<&UVTransform::uvWithinCamera>("uvWithinCamera");
}

// Computed afresh on each call; the stored uv serves only for the comparison in lateUpdate.
Vector2 UVTransform::UV() const { return viewportPoint(uvWithinCamera.get(), transform()); }

// The flag lasts until the next call, so a reader that looks less often can miss a change.
// TransformQuad::InjectUvs copies it into a flag that stays up until the build.
void UVTransform::lateUpdate() {
    dirty = false;
    const Vector2 now = UV();
    if (now != uv) dirty = true, uv = now;
}

void UVSource::describe(engine::Type<UVSource>& type) { type.field<&UVSource::withinCamera>("withinCamera"); }

Vector2 UVSource::GetUv() const { return viewportPoint(withinCamera.get(), transform()); }

void TransfromCopyUV::describe(engine::Type<TransfromCopyUV>& type) {
    type.field<&TransfromCopyUV::findInParent>("findInParent", engine::required);
}

// Runs once, so children added or renamed later are not picked up. The loop does not stop at a
// match: with several children of the same name the last one decides. findInParent must be set, as
// it is used unchecked.
void TransfromCopyUV::awake() {
    for (engine::Transform* child : findInParent->transform().children())
        if (child->sceneObject().name() == sceneObject().name())
            getUv = child->sceneObject().getComponent<UVSource>();
}

// Gives (0, 0) before awake has run or when no source was found.
Vector2 TransfromCopyUV::GetUv() const { return getUv ? getUv->GetUv() : Vector2{}; }

void InjectUvs::describe(engine::Type<InjectUvs>& type) { type.field<&InjectUvs::uvSources>("uvSources"); }

// An empty list reports no change, and the list may stay empty until the first lookup in
// GetUvForTransform fills it. Empty references are skipped.
bool InjectUvs::dirty() const {
    for (const auto& source : uvSources)
        if (source && source->dirty) return true;
    return false;
}

Vector2 InjectUvs::GetUvForTransform(const engine::Transform& t) {
    // Sources set by hand take precedence; the children are searched only while the list is empty.
    // Once filled it is kept, so sources added later are not seen.
    if (uvSources.empty()) {
        std::vector<UVTransform*> found;
        sceneObject().getComponentsInChildren(found);
        uvSources.assign(found.begin(), found.end());
    }
    for (const auto& source : uvSources)
        if (source && source->sceneObject().name() == t.sceneObject().name()) return source->UV();
    VDebug::LogError("Cannot find uv for transform : " + t.sceneObject().name());
    return {};
}

// Vertices used by several triangles take the coordinate of the last one, so sides that should
// project differently need vertices of their own. Vertices in no triangle stay at (0, 0).
void WorldSpaceUvs::CreateBoxUvs(const engine::Transform*, engine::Mesh& mesh, float scale) {
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& triangles = mesh.triangles();
    std::vector<Vector2> uv(positions.size());
    // The y axis is tested first, then x, then z, so (0.6, 0.6, 0.53) projects along y. A unit
    // normal has a component of at least 0.577 in size, so it reaches the last return only when
    // facing -z; a missing normal ends there too. Opposite sides negate the first coordinate,
    // which keeps the image from being mirrored between them. For p = (2, 3, 4), a normal of (0,
    // -1, 0) and scale 0.5 the result is (-1, 2).
    auto project = [](Vector3 n, Vector3 p) -> Vector2 {
        if (n.y > 0.5f) return {p.x, p.z};
        if (n.y < -0.5f) return {-p.x, p.z};
        if (n.x > 0.5f) return {p.z, p.y};
        if (n.x < -0.5f) return {-p.z, p.y};
        if (n.z > 0.5f) return {-p.x, p.y};
        return {p.x, p.y};
    };
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // One normal decides for all three corners, so a triangle is never stretched between two
        // projections.
        const Vector3 n = triangles[i] < normals.size() ? normals[triangles[i]] : Vector3{};
        for (std::size_t c = i; c < i + 3; ++c)
            uv[triangles[c]] = project(n, positions[triangles[c]]) * scale;
    }
    mesh.setUv(std::move(uv));
}

void ImportMaterialGroup::describe(engine::Type<ImportMaterialGroup>& type) {
    type.field<&ImportMaterialGroup::modelName>("modelName")
        .field<&ImportMaterialGroup::material>("material");
}

void ImportVariables::describe(engine::Type<ImportVariables>& type) {
    type.field<&ImportVariables::optimisedMeshReadWrite>("optimisedMeshReadWrite")
        .field<&ImportVariables::makeTemplate>("makeTemplate")
        .field<&ImportVariables::makeVoxelAsset>("makeVoxelAsset")
        .field<&ImportVariables::optimizeMesh>("optimizeMesh")
        .field<&ImportVariables::addCollider>("addCollider")
        .field<&ImportVariables::modelImporterMeshCompression>("modelImporterMeshCompression")
        .field<&ImportVariables::importMaterials>("importMaterials")
        .field<&ImportVariables::importAnimation>("importAnimation")
        .field<&ImportVariables::importBlendShapes>("importBlendShapes")
        .field<&ImportVariables::animationType>("animationType")
        .field<&ImportVariables::shadowCastingMode>("shadowCastingMode")
        .field<&ImportVariables::receiveShadows>("receiveShadows")
        .field<&ImportVariables::lightProbeUsage>("lightProbeUsage")
        .field<&ImportVariables::reflectionProbeUsage>("reflectionProbeUsage")
        .field<&ImportVariables::motionVectorGenerationMode>("motionVectorGenerationMode")
        .field<&ImportVariables::materialModelList>("materialModelList")
        .field<&ImportVariables::standardMaterial>("standardMaterial")
        .field<&ImportVariables::excludeFromProcess>("excludeFromProcess")
        .field<&ImportVariables::removeDOWN>("removeDOWN")
        .field<&ImportVariables::removeUP>("removeUP")
        .field<&ImportVariables::removeBACK>("removeBACK")
        .field<&ImportVariables::removeFRONT>("removeFRONT")
        .field<&ImportVariables::removeLEFT>("removeLEFT")
        .field<&ImportVariables::removeRIGHT>("removeRIGHT");
}

// List order decides: with "wall" before "wallpaper", the model "Wallpaper_01" gets the material
// of "wall", so narrower names belong first. A matching group's material is returned even when
// unset, without falling back to the standard one.
engine::Material* ImportVariables::GetMaterial(const std::string& modelName) const {
    const std::string name = AsciiCase::lowered(modelName);
    for (const ImportMaterialGroup& group : materialModelList)
        if (name.find(AsciiCase::lowered(group.modelName)) != std::string::npos) return group.material.get();
    return standardMaterial.get();
}

// An empty exclusion list lets every mesh through.
bool ImportVariables::processMesh(const std::string& name) const { return !Holds(name, excludeFromProcess); }

// Matches anywhere in the name, so "lod" holds for "Rock_LOD1". Both sides are lowered, which
// covers ASCII letters. One matching part is enough, and an empty list matches nothing.
bool ImportVariables::Holds(const std::string& name, const std::vector<std::string>& parts) {
    const std::string lower = AsciiCase::lowered(name);
    for (const std::string& part : parts)
        if (lower.find(AsciiCase::lowered(part)) != std::string::npos) return true;
    return false;
}

}  // namespace Tarnwick
