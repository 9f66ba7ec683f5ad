/*
 * Walks the object trees below several kinds of root, redirects renderers and boss models to
 * replacements found by name, and gathers localisation keys. RunCheck drives everything:
 * CheckChildren recurses through a tree and hands each descendant to the three per-object steps,
 * which read the lookup maps and append to languageKeys. The maps must hold their entries before
 * the walks begin, because RunCheck empties them at the end. Objects are switched active only
 * while they are being handled, through a scope guard.
 */
#include "tools/devkit/ParticleRenderOptimiser.hpp"

#include <algorithm>

#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "foundation/text/TextCompare.hpp"
#include "ui/labels/LocalizedTexts.hpp"
#include "world/enemies/EnemyBossController.hpp"
#include "world/factory/ListOfTemplates.hpp"

ENGINE_REGISTER(zorbly::ParticleRenderOptimiser);

namespace zorbly {

using Tarnwick::VDebug;

namespace {
/// Activates an object while it is processed and restores its flag afterwards.
class Activated {
public:
    // Both members are initialised before the body runs, so was_ holds the flag as it stood before
    // setActive(true). An inactive object goes false, true, then false again when the guard dies.
    explicit Activated(engine::SceneObject& object) : object_(object), was_(object.isActive()) {
        object.setActive(true);
    }
    // Running in the destructor covers early returns too, such as an object without the wanted
    // renderer. The guard holds only a reference, so the object must outlive it.
    ~Activated() { object_.setActive(was_); }
    // A copy would restore the flag a second time, possibly while the object is still being
    // processed.
    Activated(const Activated&) = delete;
    Activated& operator=(const Activated&) = delete;

private:
    engine::SceneObject& object_;
    bool was_;
};
}  // namespace

void ParticleRenderOptimiser::describe(engine::Type<ParticleRenderOptimiser>& type) {
    type.field<&ParticleRenderOptimiser::testForMesh>("testForMesh")
        .field<&ParticleRenderOptimiser::replacmentMesh>("replacmentMesh")
        .field<&ParticleRenderOptimiser::list>("list")
        .field<&ParticleRenderOptimiser::processTransforms>("processTransforms")
        .field<&ParticleRenderOptimiser::useList>("useList")
        .field<&ParticleRenderOptimiser::runOnProcessTransforms>("runOnProcessTransforms")
        .field<&ParticleRenderOptimiser::logNow>("logNow")
        .field<&ParticleRenderOptimiser::extraCheckList>("extraCheckList")
        .operation<&ParticleRenderOptimiser::RunCheck>("RunCheck");
}

std::string ParticleRenderOptimiser::LanguageKeysPath() const {
    return world().platform().dataFolder + "/../langauageKeys.txt";
}

void ParticleRenderOptimiser::RunCheck() {
    // Starts from an empty list, so keys left in the public field do not reach the file.
    languageKeys.clear();
    if (useList && list)
        for (const auto& templ : list->templates) {
            if (!templ) continue;
            // The guard spans the whole walk of this template. The roots in the two later lists
            // are walked with their active flag as it is.
            Activated active(*templ);
            CheckChildren(templ->transform());
        }
    // useList and runOnProcessTransforms are independent: both sources may run, or neither, and
    // extraCheckList is walked in any case.
    if (runOnProcessTransforms)
        for (const auto& root : processTransforms)
            if (root) CheckChildren(root->transform());
    VDebug::LogBlue("Also checking this many extra " + std::to_string(extraCheckList.size()));
    for (const auto& extra : extraCheckList)
        if (extra) CheckChildren(extra->transform());
    // Must come after the last walk, since OptimiseMeshRenderer looks up both maps for each mesh
    // it meets.
    meshToMaterial.clear(), meshToOptimisedMesh.clear();
    std::sort(languageKeys.begin(), languageKeys.end(),
              [](const std::string& a, const std::string& b) { return Tarnwick::compareText(a, b) < 0; });
    // With no key found the file is left empty.
    std::string text;
    // Each key ends with a newline, the last one included: keys "b" and "a" give "a", newline,
    // "b", newline.
    for (const std::string& key : languageKeys) text += key + "\n";
    world().platform().files->writeNew(LanguageKeysPath(), text);
    modelToOptimisedTemplate.clear(), extraCheckList.clear(), languageKeys.clear();
}

// Handles descendants only: the object passed in is never given to the three steps itself. Each
// child is finished before its own children are visited.
void ParticleRenderOptimiser::CheckChildren(engine::Transform& t) {
    // A copy: processing may re-parent nothing, but activation can run scripts that do.
    const std::vector<engine::Transform*> children(t.children().begin(), t.children().end());
    for (engine::Transform* c : children) {
        OptimiseParticleRenderer(*c);
        OptimiseMeshRenderer(*c);
        SearchForLanguageKeys(*c);
        CheckChildren(*c);
    }
}

void ParticleRenderOptimiser::OptimiseParticleRenderer(engine::Transform& t) {
    Activated active(t.sceneObject());
    auto* particles = t.sceneObject().getComponent<engine::ParticleSystem>();
    if (!particles) return;
    // These particles are camera-facing quads: they draw no mesh and cast no shadow, so there is
    // nothing to swap or switch off.
}

// Looks up a material and a mesh under one derived name, independently of each other, so either
// may be replaced without the other. An object without a MeshRenderer is left at once, before the
// boss and shadow steps.
void ParticleRenderOptimiser::OptimiseMeshRenderer(engine::Transform& t) {
    engine::SceneObject& object = t.sceneObject();
    Activated active(object);
    if (logNow) VDebug::LogBlue(object.name());
    auto* renderer = object.getComponent<engine::MeshRenderer>();
    if (!renderer) return;
    if (!renderer->mesh) {
        VDebug::LogWarning(object.path() + " is missing a shared mesh");
    } else {
        std::string name = renderer->mesh->name();
        if (logNow) VDebug::LogBlue(name);
        // Builds the lookup key. "Rock 01" becomes "rock_01_optimised", while a name that already
        // contains "_optimised" in any letter case is used exactly as it stands, so
        // "Rock_Optimised" is found only under that spelling.
        if (Tarnwick::AsciiCase::lowered(name).find("_optimised") == std::string::npos) {
            name = MakeCorrectFileName(name) + "_optimised";
            if (logNow) VDebug::LogBlue(name);
        }
        // An entry with an empty reference counts as not found, so a renderer never loses its
        // material to a null one.
        if (auto found = meshToMaterial.find(name); found != meshToMaterial.end() && found->second) {
            if (logNow) VDebug::LogBlue("materialToUse != null");
            renderer->sharedMaterial = found->second;
        }
        VDebug::LogWarning(object.name() + " is not using optimised mesh");
        if (auto found = meshToOptimisedMesh.find(name); found != meshToOptimisedMesh.end() && found->second)
            renderer->mesh = found->second;
        else
            VDebug::LogWarning("Could not find " + name);
    }
    // The six lists cover the boss's start and its health stages. They are passed by address so
    // that the swaps land in the controller itself.
    if (auto* boss = object.getComponent<EnemyBossController>())
        for (auto* actions :
             {&boss->startUpActions, &boss->fullHealthActions, &boss->fullToHalfActions,
              &boss->halfHealthActions, &boss->halfToTenActions, &boss->tenPercentHealthActions})
            processBossSequenceAction(*actions);
    // Also reached when the mesh is missing, so such a renderer loses its shadows as well.
    renderer->castShadows = false;
    renderer->receiveShadows = false;
}

// Replaces models in place, matched by object name. Each is looked up once, so a replacement is
// not looked up again, and a model without a usable entry stays as it is.
void ParticleRenderOptimiser::processBossSequenceAction(std::vector<BossSequenceAction>& actions) {
    for (BossSequenceAction& action : actions)
        for (auto& model : action.models) {
            if (!model) continue;
            auto found = modelToOptimisedTemplate.find(model->name());
            if (found != modelToOptimisedTemplate.end() && found->second) model = found->second;
        }
}

void ParticleRenderOptimiser::SearchForLanguageKeys(engine::Transform& t) {
    auto* text = t.sceneObject().getComponent<LocalizedUIText>();
    // The linear search keeps a key used by several labels to one line in the file. An empty key
    // is treated like any other and would yield one blank line.
    if (text && std::find(languageKeys.begin(), languageKeys.end(), text->key) == languageKeys.end())
        languageKeys.push_back(text->key);
}

std::string ParticleRenderOptimiser::MakeCorrectFileName(std::string_view s) {
    // Lowering first lets the loop test only a to z. "Rock (2)" becomes "rock__2_": each replaced
    // character gives its own underscore, and runs are not merged.
    std::string out = Tarnwick::AsciiCase::lowered(s);
    for (char& c : out)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) c = '_';
    return out;
}

}  // namespace zorbly
