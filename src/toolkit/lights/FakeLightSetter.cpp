/*
 * Feeds a two-light look into materials through shader properties instead of engine lights. Two
 * marker components hold the key and fill colours, and their transforms give the directions. The
 * rig reads both at the moment of a push and writes them, with its own saturation and brightness,
 * to each material in its list. The rig's setters only store values, so nothing shows until
 * UpdateShaderSettings runs. A marker that has been turned starts a push itself while gizmos are
 * drawn, and the component on the rig's parent object can refuse it.
 */
#include "toolkit/lights/FakeLightSetter.hpp"

#include "engine/render/Material.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/Mathf.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector4.hpp"

ENGINE_REGISTER(Tarnwick::FakeLightSetter);
ENGINE_REGISTER(Tarnwick::FakeLightTransformControl);

namespace Tarnwick {

namespace {
constexpr engine::Color white{1, 1, 1, 1};

// Flips the light's travel direction into one pointing at the light: forward (0, 0, 1) becomes (0,
// 0, -1, 0). The w of 0 marks a direction, not a point.
engine::Vector4 towards(engine::Vector3 forward) { return {-forward.x, -forward.y, -forward.z, 0}; }

bool approximately(engine::Vector3 a, engine::Vector3 b) {
    return engine::mathf::approximately(a.x, b.x) && engine::mathf::approximately(a.y, b.y) &&
           engine::mathf::approximately(a.z, b.z);
}

engine::Transform* parentOf(const engine::Component& component) {
    return component.sceneObject().transform().parent();
}
}  // namespace

void FakeLightSetter::describe(engine::Type<FakeLightSetter>& type) {
    type.field<&FakeLightSetter::zorblyMaterials>("zorblyMaterials")
        .field<&FakeLightSetter::keyLight>("keyLight")
        .field<&FakeLightSetter::fillLight>("fillLight")
        .field<&FakeLightSetter::saturation>("saturation")
        .field<&FakeLightSetter::brightness>("brightness")
        .operation<&FakeLightSetter::UpdateShaderSettings>("UpdateShaderSettings");
}

void FakeLightSetter::setKeyForwardVector(engine::Vector3 forward) {
    if (keyLight) keyLight->SetForward(forward);
}

void FakeLightSetter::setFillForwardVector(engine::Vector3 forward) {
    if (fillLight) fillLight->SetForward(forward);
}

void FakeLightSetter::setKeyColor(engine::Color color) {
    if (keyLight) keyLight->color = color;
}

void FakeLightSetter::setFillColor(engine::Color color) {
    if (fillLight) fillLight->color = color;
}

engine::Color FakeLightSetter::getKeyColor() const { return keyLight ? keyLight->color : white; }

engine::Color FakeLightSetter::getFillColor() const { return fillLight ? fillLight->color : white; }

bool FakeLightSetter::ShouldSetLights() {
    // The lookup result is kept once found, and a failed one is tried again on the next call.
    // LightPermission is no Component, so it is cross-cast to fit the Ref and cast back below.
    if (!lightController_)
        if (engine::Transform* parent = parentOf(*this))
            lightController_ =
                dynamic_cast<engine::Component*>(parent->sceneObject().getComponent<LightPermission>());
    const auto* permission = dynamic_cast<const LightPermission*>(lightController_.get());
    return permission && permission->ShouldSetLights();
}

void FakeLightSetter::UpdateShaderSettings() {
    // One unset marker stops the whole push, saturation and brightness included.
    if (!ShouldSetLights() || !keyLight || !fillLight) return;
    const engine::Vector4 key = towards(keyLight->forward());
    const engine::Vector4 fill = towards(fillLight->forward());
    for (const auto& material : zorblyMaterials) {
        if (!material) continue;
        material->setVector("_Light01", key);
        material->setVector("_Light02", fill);
        material->setColor("_Colour", keyLight->color);
        material->setColor("_ColourFill", fillLight->color);
        material->setFloat("_Saturation", saturation);
        material->setFloat("_Brightness", brightness);
    }
}

void FakeLightTransformControl::describe(engine::Type<FakeLightTransformControl>& type) {
    type.field<&FakeLightTransformControl::lightType>("lightType")
        .field<&FakeLightTransformControl::color>("color")
        .field<&FakeLightTransformControl::cachedForward>("cachedForward");
}

void FakeLightTransformControl::SetForward(engine::Vector3 forward) {
    sceneObject().transform().setRotation(engine::Quaternion::lookRotation(forward));
    // Storing the new forward here keeps the next gizmo draw from taking this turn for a manual
    // one.
    cachedForward = forward;
}

engine::Vector3 FakeLightTransformControl::forward() const { return sceneObject().transform().forward(); }

FakeLightSetter* FakeLightTransformControl::rig() {
    if (!fakeLightSetter_)
        if (engine::Transform* parent = parentOf(*this))
            fakeLightSetter_ = parent->sceneObject().getComponent<FakeLightSetter>();
    return fakeLightSetter_.get();
}

bool FakeLightTransformControl::ShouldSetLights() { return rig() && rig()->ShouldSetLights(); }

void FakeLightTransformControl::UpdateValuesInParent() {
    FakeLightSetter* setter = rig();
    if (!setter) return;
    // Any type other than Fill is treated as the key light.
    if (lightType == FakeLightType::Fill)
        setter->setFillColor(color);
    else
        setter->setKeyColor(color);
    setter->UpdateShaderSettings();
}

void FakeLightTransformControl::onDrawGizmos() {
    // Only direction is compared, so a colour edit alone starts no push. With the default zero
    // cachedForward, the first draw counts as a change.
    if (approximately(forward(), cachedForward)) return;
    UpdateValuesInParent();
    cachedForward = forward();
}

}  // namespace Tarnwick
