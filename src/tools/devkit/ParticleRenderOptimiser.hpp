#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace zorbly {

class ListOfTemplates;
struct BossSequenceAction;

/// A developer tool, run by hand: walks the objects below its roots, turns shadows off on their
/// renderers, points mesh renderers at optimised meshes and materials, swaps boss models for
/// optimised templates and writes every localisation key it meets to a file.
class ParticleRenderOptimiser : public engine::Component {
public:
    std::vector<engine::Ref<engine::Mesh>> testForMesh;
    engine::Ref<engine::Mesh> replacmentMesh;
    engine::Ref<ListOfTemplates> list;
    std::vector<engine::Ref<engine::SceneObject>> processTransforms;
    bool useList = false, runOnProcessTransforms = false, logNow = false;
    std::map<std::string, engine::Ref<engine::Material>> meshToMaterial;
    std::map<std::string, engine::Ref<engine::Mesh>> meshToOptimisedMesh;
    std::map<std::string, engine::Ref<engine::SceneObject>> modelToOptimisedTemplate;
    std::vector<engine::Ref<engine::SceneObject>> extraCheckList;
    std::vector<std::string> languageKeys;

    static void describe(engine::Type<ParticleRenderOptimiser>& type);

    void RunCheck();
    void CheckChildren(engine::Transform& t);
    void OptimiseParticleRenderer(engine::Transform& t);
    void OptimiseMeshRenderer(engine::Transform& t);
    void SearchForLanguageKeys(engine::Transform& t);
    void processBossSequenceAction(std::vector<BossSequenceAction>& actions);
    /// Lower case, with every character but ASCII letters, digits and "_" made "_".
    static std::string MakeCorrectFileName(std::string_view s);
    /// Where the keys go: beside the game's data folder.
    std::string LanguageKeysPath() const;
};

}  // namespace zorbly
