#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {
class Camera;
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace Tarnwick {

/// Gives its object a texture coordinate: where it is seen in a camera's view, 0..1 across.
class UVTransform : public engine::Component {
public:
    engine::Ref<engine::Camera> uvWithinCamera;
    engine::Transform* mTransform = nullptr;
    engine::Vector2 uv{0, 0};
    bool dirty = true;  // the coordinate changed in the last frame

    static void describe(engine::Type<UVTransform>& type);
    void awake() override { mTransform = &transform(); }
    void lateUpdate() override;
    engine::Vector2 UV() const;
};

/// A texture coordinate from where its object is seen in a camera.
class UVSource : public engine::Component {
public:
    engine::Ref<engine::Camera> withinCamera;
    static void describe(engine::Type<UVSource>& type);
    engine::Vector2 GetUv() const;
};

/// Takes the coordinate of the like-named child of another object.
class TransfromCopyUV : public engine::Component {
public:
    engine::Ref<engine::SceneObject> findInParent;  // its children are searched
    engine::Ref<UVSource> getUv;

    static void describe(engine::Type<TransfromCopyUV>& type);
    void awake() override;
    engine::Vector2 GetUv() const;
};

/// Looks up coordinates by object name for the transform quads.
class InjectUvs : public engine::Component {
public:
    std::vector<engine::Ref<UVTransform>> uvSources;

    static void describe(engine::Type<InjectUvs>& type);
    /// True when any source changed in the last frame.
    bool dirty() const;
    /// The coordinate of the first source of the same name; (0, 0) and an error without one.
    engine::Vector2 GetUvForTransform(const engine::Transform& transform);
};

/// Texture coordinates by box projection, the box side chosen per triangle from its first normal.
class WorldSpaceUvs {
public:
    /// The transform has no effect; positions are the mesh's own.
    static void CreateBoxUvs(const engine::Transform* transform, engine::Mesh& mesh, float scale);
};

/// A material for the models whose name holds a text.
struct ImportMaterialGroup {
    std::string modelName;
    engine::Ref<engine::Material> material;
    static void describe(engine::Type<ImportMaterialGroup>& type);
};

/// The settings a model importer reads: materials by model name, meshes to skip, faces to remove.
class ImportVariables : public engine::Component {
public:
    enum class MeshCompression { Off = 0, Low = 1, Medium = 2, High = 3 };
    enum class AnimationType { None = 0, Legacy = 1, Generic = 2, Human = 3 };

    bool optimisedMeshReadWrite = true;
    bool makeTemplate = true;
    bool makeVoxelAsset = true;
    bool optimizeMesh = false;
    bool addCollider = false;
    MeshCompression modelImporterMeshCompression = MeshCompression::Off;
    bool importMaterials = true;
    bool importAnimation = false;
    bool importBlendShapes = false;
    AnimationType animationType = AnimationType::None;
    int shadowCastingMode = 0;
    bool receiveShadows = false;
    int lightProbeUsage = 0, reflectionProbeUsage = 0;
    int motionVectorGenerationMode = 2;  // force no motion
    std::vector<ImportMaterialGroup> materialModelList;
    engine::Ref<engine::Material> standardMaterial;
    std::vector<std::string> excludeFromProcess;
    std::vector<std::string> removeDOWN, removeUP, removeBACK, removeFRONT, removeLEFT, removeRIGHT;

    static void describe(engine::Type<ImportVariables>& type);
    /// The first group whose name the model's name holds, ignoring case; else the standard one.
    engine::Material* GetMaterial(const std::string& modelName) const;
    bool processMesh(const std::string& name) const;
    bool removeDOWNFaces(const std::string& name) const { return Holds(name, removeDOWN); }
    bool removeUPFaces(const std::string& name) const { return Holds(name, removeUP); }
    bool removeBACKFaces(const std::string& name) const { return Holds(name, removeBACK); }
    bool removeFRONTFaces(const std::string& name) const { return Holds(name, removeFRONT); }
    bool removeLEFTFaces(const std::string& name) const { return Holds(name, removeLEFT); }
    bool removeRIGHTFaces(const std::string& name) const { return Holds(name, removeRIGHT); }

private:
    static bool Holds(const std::string& name, const std::vector<std::string>& parts);
};

inline std::span<const engine::EnumName> enumNames(ImportVariables::MeshCompression) {
    static constexpr engine::EnumName names[] = {{"Off", 0}, {"Low", 1}, {"Medium", 2}, {"High", 3}};
    return names;
}
inline std::span<const engine::EnumName> enumNames(ImportVariables::AnimationType) {
    static constexpr engine::EnumName names[] = {{"None", 0}, {"Legacy", 1}, {"Generic", 2}, {"Human", 3}};
    return names;
}

}  // namespace Tarnwick
