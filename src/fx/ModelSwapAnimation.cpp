/*
 * Flips through a list of models by keeping one active and the rest inactive. Enabling the
 * component starts the sequence at frame 0, and a routine then advances current_ through
 * showFrame(), the one place that picks the visible frame. Starting, prepping, clearing and
 * destroying all stop that routine first, so it does not step through a list that is being
 * emptied.
 */
#include "fx/ModelSwapAnimation.hpp"

#include <string>

#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"

ENGINE_REGISTER(zorbly::ModelSwapAnimation);

namespace zorbly {

namespace {
constexpr const char* flipRoutine = "flip";

void forEachRenderer(engine::SceneObject& frame, auto&& action) {
    // One list per thread serves every call, so an action must not call forEachRenderer() itself:
    // that would clear the list still being walked.
    thread_local std::vector<engine::MeshRenderer*> renderers;  // kept: every hit flashes the frames
    renderers.clear();
    frame.getComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* renderer : renderers) action(*renderer);
}
}  // namespace

void ModelSwapAnimation::describe(engine::Type<ModelSwapAnimation>& type) {
    type.field<&ModelSwapAnimation::modelsToSwap>("modelsToSwap")
        .field<&ModelSwapAnimation::frameTime>("frameTime")
        .field<&ModelSwapAnimation::loop>("loop")
        .operation<&ModelSwapAnimation::startAnimation>("startAnimation")
        .operation<&ModelSwapAnimation::stopAnimation>("stopAnimation")
        .operation<&ModelSwapAnimation::showFrame>("showFrame")
        .operation<&ModelSwapAnimation::prepModels>("prepModels");
}

void ModelSwapAnimation::onEnable() { startAnimation(); }

void ModelSwapAnimation::startAnimation() {
    stopAnimation();
    if (!sceneObject().isActiveInHierarchy() || modelsToSwap.empty()) return;
    showFrame(0);
    // A single frame has nothing to step to, so it is shown without a routine.
    if (modelsToSwap.size() > 1) startRoutine(flipRoutine, flip());
}

void ModelSwapAnimation::stopAnimation() { stopRoutine(flipRoutine); }

void ModelSwapAnimation::showFrame(int index) {
    if (modelsToSwap.empty()) return;
    // Wraps any index into the list, negative ones included: with 4 frames, -1 gives (-1 + 4) % 4
    // = 3 and 5 gives (1 + 4) % 4 = 1. The casts keep the arithmetic signed; an unsigned size
    // would turn -1 into a huge number.
    current_ = ((index % static_cast<int>(modelsToSwap.size())) + static_cast<int>(modelsToSwap.size())) %
               static_cast<int>(modelsToSwap.size());
    for (int i = 0; i < static_cast<int>(modelsToSwap.size()); ++i)
        if (modelsToSwap[i]) modelsToSwap[i]->setActive(i == current_);
}

void ModelSwapAnimation::addFrames(std::span<const engine::Ref<engine::SceneObject>> frames) {
    modelsToSwap.insert(modelsToSwap.end(), frames.begin(), frames.end());
}

engine::Routine ModelSwapAnimation::flip() {
    for (;;) {
        // The wait comes first because startAnimation() has already shown frame 0.
        co_await engine::seconds(frameTime);
        // Without looping, 3 frames end at current_ = 2, and the last frame stays visible.
        if (!loop && current_ + 1 >= static_cast<int>(modelsToSwap.size())) co_return;
        showFrame(current_ + 1);
    }
}

engine::Material* ModelSwapAnimation::getFirstMaterial() const {
    engine::SceneObject* first = modelsToSwap.empty() ? nullptr : modelsToSwap.front().get();
    auto* renderer = first ? first->getComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    if (!renderer) {
        Tarnwick::VDebug::LogError("[ModelSwapAnimation] No first frame on " + sceneObject().path());
        return nullptr;
    }
    return renderer->sharedMaterial.get();
}

void ModelSwapAnimation::changeMaterialOnAllFrames(engine::Material* material) {
    for (auto& frame : modelsToSwap)
        if (frame) forEachRenderer(*frame, [&](engine::MeshRenderer& r) { r.sharedMaterial = material; });
}

void ModelSwapAnimation::setAlphaOnAllFrames(float alpha) {
    for (auto& frame : modelsToSwap)
        if (frame)
            forEachRenderer(*frame, [&](engine::MeshRenderer& r) {
                // The value goes into the shared material, so whatever else uses that material
                // changes with it.
                if (r.sharedMaterial) r.sharedMaterial->setFloat("_AlphaLevel", alpha);
            });
}

void ModelSwapAnimation::prepModels() {
    stopAnimation();
    for (int i = 0; i < static_cast<int>(modelsToSwap.size()); ++i) {
        if (modelsToSwap[i])
            modelsToSwap[i]->setActive(false);
        else
            Tarnwick::VDebug::LogError("[ModelSwapAnimation] Missing a model at index '" + std::to_string(i) +
                                       "'");
    }
}

void ModelSwapAnimation::clearFrames() {
    stopAnimation();
    modelsToSwap.clear();
    current_ = 0;
}

void ModelSwapAnimation::destroyFrames() {
    stopAnimation();
    for (auto& frame : modelsToSwap)
        if (frame) world().destroy(*frame);
    modelsToSwap.clear();
    current_ = 0;
}

}  // namespace zorbly
