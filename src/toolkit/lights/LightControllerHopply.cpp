/*
 * Rewrites saturation and brightness into a list of materials whenever a watched engine light
 * changes. The watcher polls the light on its own object every update and compares it with the
 * values it last stored. The light's values act purely as a trigger: none of them reaches the
 * materials.
 */
#include "toolkit/lights/LightControllerHopply.hpp"

#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Mathf.hpp"

ENGINE_REGISTER(Tarnwick::LightControllerHopply);
ENGINE_REGISTER(Tarnwick::SceneLightWatcher);

namespace Tarnwick {

namespace {
/// Stores `seen` in `kept` when they differ; answers whether they did.
bool take(float& kept, float seen) {
    // The old value is kept when the two are about equal, so a slow drift adds up against it and
    // is noticed in the end.
    if (engine::mathf::approximately(kept, seen)) return false;
    kept = seen;
    return true;
}
}  // namespace

void LightControllerHopply::describe(engine::Type<LightControllerHopply>& type) {
    type.field<&LightControllerHopply::materialTargets>("materialTargets")
        .field<&LightControllerHopply::saturation>("saturation")
        .field<&LightControllerHopply::brightness>("brightness")
        .operation<&LightControllerHopply::UpdateShaderSettings>("UpdateShaderSettings");
}

void LightControllerHopply::UpdateShaderSettings() {
    for (const auto& material : materialTargets) {
        if (!material) continue;
        material->setFloat("_Saturation", saturation);
        material->setFloat("_Brightness", brightness);
    }
}

void SceneLightWatcher::describe(engine::Type<SceneLightWatcher>& type) {
    type.field<&SceneLightWatcher::lightType>("lightType");
}

engine::Light* SceneLightWatcher::WatchLight() {
    if (!watchLight_) watchLight_ = sceneObject().getComponent<engine::Light>();
    return watchLight_.get();
}

bool SceneLightWatcher::checkForChange() {
    engine::Light* light = WatchLight();
    if (!light) return false;
    const engine::Vector3 forward = light->sceneObject().transform().forward();
    // Every value is compared and stored, so one change never hides another.
    bool changed = take(intensity_, light->intensity);
    // The call stands left of || because short-circuiting would otherwise skip it once changed is
    // true.
    changed = take(color_.r, light->color.r) || changed;
    changed = take(color_.g, light->color.g) || changed;
    changed = take(color_.b, light->color.b) || changed;
    changed = take(color_.a, light->color.a) || changed;
    for (int axis = 0; axis < 3; ++axis) changed = take(forward_[axis], forward[axis]) || changed;
    return changed;
}

void SceneLightWatcher::UpdateFromSceneLights() {
    if (lightController_) lightController_->UpdateShaderSettings();
}

void SceneLightWatcher::UpdateLightController() {
    // The controller is looked up before the check, because checkForChange stores what it sees and
    // reports each change once. The stored values start at zero, so a lit scene triggers a first
    // write.
    if (!lightController_) lightController_ = world().findObjectOfType<LightControllerHopply>();
    if (checkForChange()) UpdateFromSceneLights();
}

}  // namespace Tarnwick
