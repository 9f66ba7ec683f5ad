/*
 * Replaces matching materials on an object's renderers with the gold one and remembers the
 * originals so they can be restored. makeObjectGold() and revertGoldObject() postpone their work
 * to the next frame, where makeGoldNow() writes a GoldRecord and revertGoldNow() consumes it. The
 * records are keyed by object identity, so a revert without an earlier swap does nothing.
 */
#include <algorithm>

#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/PlayField.hpp"

// The gold look, switched on by nothing in the game yet: a later frame swaps the materials of an
// object's renderers and can put them back.

namespace zorbly {

using engine::MeshRenderer;
using engine::SceneObject;

// Matching is by name prefix: if the replaced material is "Hull", then "Hull_Dark" matches and
// "DarkHull" does not. An empty replaced name would match every material.
bool ObjectFactory::isReplacedMaterial(const engine::Material* material) const {
    return material && goldModeReplacedMaterial &&
           material->name().starts_with(goldModeReplacedMaterial->name());
}

void ObjectFactory::makeObjectGold(SceneObject* object) {
    engine::Ref<SceneObject> target = object;
    // The object may be gone by the next frame, so the callback tests the reference first. Game
    // mode is also tested then, not at the time of the call.
    Tarnwick::AnimationHelper::playOnNextFrame(*this, [this, target] {
        if (target && playField::isInGameMode()) makeGoldNow(*target);
    });
}

void ObjectFactory::makeGoldNow(SceneObject& object) {
    std::vector<MeshRenderer*> renderers;
    object.getComponentsInChildren(renderers, true);
    GoldRecord record{&object, {}};
    for (MeshRenderer* renderer : renderers) {
        if (!isReplacedMaterial(renderer->sharedMaterial.get())) continue;
        // The old material is saved before it is overwritten. With three renderers of which two
        // match, the record holds two pairs and the third renderer is left alone.
        record.saved.emplace_back(renderer, renderer->sharedMaterial);
        renderer->sharedMaterial = goldModeMaterial;
    }
    // With nothing swapped, any earlier record stays, so its saved materials can still be
    // restored.
    if (record.saved.empty()) return;
    // Keeps at most one record per object, which lets revertGoldNow() stop at the first match.
    std::erase_if(goldObjectsToRevert_, [&](const GoldRecord& r) { return r.object.get() == &object; });
    goldObjectsToRevert_.push_back(std::move(record));
}

void ObjectFactory::revertGoldObject(SceneObject* object) {
    engine::Ref<SceneObject> target = object;
    Tarnwick::AnimationHelper::playOnNextFrame(*this, [this, target] {
        // Unlike the switch to gold, the revert has no game mode test, so it also works after play
        // has ended.
        if (target) revertGoldNow(*target);
    });
}

void ObjectFactory::revertGoldNow(SceneObject& object) {
    auto record = std::find_if(goldObjectsToRevert_.begin(), goldObjectsToRevert_.end(),
                               [&](const GoldRecord& r) { return r.object.get() == &object; });
    if (record == goldObjectsToRevert_.end()) return;
    for (auto& [renderer, material] : record->saved) {
        std::erase(activeGoldRenderers_, renderer);
        if (renderer) renderer->sharedMaterial = material;
    }
    // Erased only after the loop, which still reads the saved pairs through this iterator.
    goldObjectsToRevert_.erase(record);
}

void ObjectFactory::maintainGoldRenderer(MeshRenderer& renderer) {
    if (std::find(activeGoldRenderers_.begin(), activeGoldRenderers_.end(),
                  engine::Ref<MeshRenderer>(&renderer)) == activeGoldRenderers_.end())
        return;
    if (isReplacedMaterial(renderer.sharedMaterial.get())) renderer.sharedMaterial = goldModeMaterial;
}

void ObjectFactory::cleanGoldObjectCollections() {
    std::erase_if(goldObjectsToRevert_, [](const GoldRecord& r) { return r.object.isNone(); });
    std::erase_if(activeGoldRenderers_, [](const auto& renderer) { return renderer.isNone(); });
}

// `frames` is only printed. The const_cast is there because the log context takes a non-const
// reference; the renderer is not changed here.
void ObjectFactory::listRendererColors(const MeshRenderer& renderer, int frames) const {
    engine::Ref<engine::Object> context = const_cast<MeshRenderer*>(&renderer);
    Tarnwick::VDebug::LogSeaFoam(
        "Materials for " + renderer.sceneObject().path() + " after " + std::to_string(frames) + " frames",
        context);
    if (auto* material = renderer.sharedMaterial.get())
        Tarnwick::VDebug::LogGreen("New material 0: " + material->name());
}

}  // namespace zorbly
