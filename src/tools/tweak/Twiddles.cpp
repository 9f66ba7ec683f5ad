/*
 * Copies the settings of cameras, lights, materials, volumes and transforms into named value sets
 * and back. `Encode` and `Decode` of a type are a pair: a key spelled differently in one of them
 * breaks the exchange, and renaming it in both makes saved files and machines with the old name
 * incompatible. `TwiddleController` collects the encoded sets by twiddle name and hands each
 * received set to the twiddle of that name. Each `Decode` reads its values before it changes the
 * target, so a read that throws leaves the object as it was.
 */
#include "tools/tweak/Twiddles.hpp"

#include <stdexcept>

#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/collections/VVDataSet.hpp"
#include "math/bounds/VVBounds.hpp"

namespace Tarnwick {

using Collections::VVDataSet;

ENGINE_REGISTER(NetworkTwiddle);
ENGINE_REGISTER(TwiddleCamera);
ENGINE_REGISTER(TwiddleLight);
ENGINE_REGISTER(TwiddleMaterial);
ENGINE_REGISTER(TwiddleVVBounds);
ENGINE_REGISTER(TwiddleTransform);

namespace {

// Finds the component of type `T` on the twiddle's own object. Callers get a reference and need no
// null check, because a missing component throws with `what` in the message, such as "the
// twiddle's object has no camera".
template <class T>
T& beside(const engine::Component& twiddle, const char* what) {
    T* found = twiddle.getComponent<T>();
    if (!found) throw std::runtime_error(std::string("the twiddle's object has no ") + what);
    return *found;
}

}  // namespace

void NetworkTwiddle::describe(engine::Type<NetworkTwiddle>& type) {
    type.field<&NetworkTwiddle::identifier>("identifier");
}

// ---- Camera ----------------------------------------------------------------------------------------

void TwiddleCamera::describe(engine::Type<TwiddleCamera>&) {}

engine::Camera& TwiddleCamera::camera() {
    // Looked up at first use and then kept. A failed lookup throws before the assignment, so the
    // next call searches again.
    if (!cam) cam = &beside<engine::Camera>(*this, "camera");
    return *cam;
}

void TwiddleCamera::Decode(const VVDataSet& data) {
    // Everything is read into locals first. Reading and assigning in turn could leave the camera
    // half changed when a later value is missing.
    const float fieldOfView = data.GetFloat("fieldOfView");
    const engine::Color background = data.GetColor("backgroundColor");
    const float depth = data.GetFloat("depth"), farClip = data.GetFloat("farClipPlane");
    const bool hdr = data.GetBool("hdr"), isOrthographic = data.GetBool("isOrthoGraphic");
    const float nearClip = data.GetFloat("nearClipPlane");
    const bool orthographic = data.GetBool("orthographic");
    const float size = data.GetFloat("orthographicSize");
    engine::Camera& c = camera();
    c.fieldOfView = fieldOfView;
    c.backgroundColor = background;
    c.depth = depth;
    c.farClipPlane = farClip;
    c.allowHDR = hdr;
    // Two keys feed the same property and the later assignment decides: "isOrthoGraphic" true with
    // "orthographic" false leaves the camera in perspective. Both keys must be present all the
    // same, since both are read above.
    c.orthographic = isOrthographic;
    c.nearClipPlane = nearClip;
    c.orthographic = orthographic;
    c.orthographicSize = size;
}

std::shared_ptr<VVDataSet> TwiddleCamera::Encode() {
    const engine::Camera& c = camera();
    auto set = std::make_shared<VVDataSet>();
    set->Add("fieldOfView", c.fieldOfView);
    set->Add("backgroundColor", c.backgroundColor);
    set->Add("depth", c.depth);
    set->Add("farClipPlane", c.farClipPlane);
    set->Add("hdr", c.allowHDR);
    // The same property goes out under both names, the capital G included, because `Decode` asks
    // for both.
    set->Add("isOrthoGraphic", c.orthographic);
    set->Add("nearClipPlane", c.nearClipPlane);
    set->Add("orthographic", c.orthographic);
    set->Add("orthographicSize", c.orthographicSize);
    return set;
}

// ---- Light -----------------------------------------------------------------------------------------

void TwiddleLight::describe(engine::Type<TwiddleLight>&) {}

// Searches at every call and keeps nothing, unlike the camera, so it follows a light that is
// replaced while the scene runs.
engine::Light& TwiddleLight::light() const { return beside<engine::Light>(*this, "light"); }

void TwiddleLight::Decode(const VVDataSet& data) {
    // All six values are read before the light is looked up, so an incomplete record changes
    // nothing.
    const engine::Color color = data.GetColor("color");
    const float intensity = data.GetFloat("intensity"), range = data.GetFloat("range");
    const float bias = data.GetFloat("shadowBias"), strength = data.GetFloat("shadowStrength");
    const float angle = data.GetFloat("spotAngle");
    engine::Light& l = light();
    l.color = color, l.intensity = intensity, l.range = range;
    l.shadowBias = bias, l.shadowStrength = strength, l.spotAngle = angle;
}

std::shared_ptr<VVDataSet> TwiddleLight::Encode() {
    // One lookup serves the whole record, so its values come from the same light.
    const engine::Light& l = light();
    auto set = std::make_shared<VVDataSet>();
    set->Add("color", l.color);
    set->Add("intensity", l.intensity);
    set->Add("range", l.range);
    set->Add("shadowBias", l.shadowBias);
    set->Add("shadowStrength", l.shadowStrength);
    set->Add("spotAngle", l.spotAngle);
    return set;
}

// ---- Material --------------------------------------------------------------------------------------

void TwiddleMaterial::describe(engine::Type<TwiddleMaterial>& type) {
    type.field<&TwiddleMaterial::colorName>("colorName");
}

// Hands out the renderer's shared material, not a copy, so a colour set through it also shows on
// other renderers that hold the same material. It is stored after the null check, so a renderer
// that gets its material later is found by a later call.
engine::Material& TwiddleMaterial::material() {
    if (!mat) {
        engine::Material* shared = beside<engine::MeshRenderer>(*this, "renderer").sharedMaterial.get();
        if (!shared) throw std::runtime_error("the twiddle's renderer has no material");
        mat = shared;
    }
    return *mat;
}

void TwiddleMaterial::Decode(const VVDataSet& data) {
    // The record's key is "color" whatever `colorName` holds. That name picks the material's
    // colour on this machine and does not travel, so both sides must be set to the same one to
    // tweak the same colour.
    material().setColor(colorName, data.GetColor("color"));
}

std::shared_ptr<VVDataSet> TwiddleMaterial::Encode() {
    auto set = std::make_shared<VVDataSet>();
    // Reads through `material()` as well, so encoding throws when the object has no renderer or
    // the renderer no material.
    set->Add("color", material().getColor(colorName));
    return set;
}

// ---- Volume ----------------------------------------------------------------------------------------

void TwiddleVVBounds::describe(engine::Type<TwiddleVVBounds>&) {}

VVBounds& TwiddleVVBounds::bounds() {
    // Kept after the first successful search, as with the camera; `Decode` and `Encode` both go
    // through here.
    if (!b) b = &beside<VVBounds>(*this, "volume");
    return *b;
}

void TwiddleVVBounds::Decode(const VVDataSet& data) {
    // Both vectors are read before either is set, so a record without "extents" does not move the
    // centre.
    const engine::Vector3 center = data.GetVector3("center"), extents = data.GetVector3("extents");
    bounds().SetCenter(center);
    bounds().SetExtents(extents);
}

std::shared_ptr<VVDataSet> TwiddleVVBounds::Encode() {
    auto set = std::make_shared<VVDataSet>();
    set->Add("center", bounds().Center());
    set->Add("extents", bounds().Extents());
    return set;
}

// ---- Transform -------------------------------------------------------------------------------------

void TwiddleTransform::describe(engine::Type<TwiddleTransform>&) {}

void TwiddleTransform::Decode(const VVDataSet& data) {
    // All three vectors are read ahead of the first setter, so the transform does not end up with
    // a new position and an old rotation when one is missing.
    const engine::Vector3 position = data.GetVector3("position"), scale = data.GetVector3("scale");
    const engine::Vector3 rotation = data.GetVector3("rotation");
    // The values are relative to the parent, so a parent placed differently on the other machine
    // keeps its own placement and the object moves within it.
    transform().setLocalPosition(position);
    transform().setLocalScale(scale);
    transform().setLocalEulerAngles(rotation);
}

std::shared_ptr<VVDataSet> TwiddleTransform::Encode() {
    auto set = std::make_shared<VVDataSet>();
    // Local values, to match the setters in `Decode`; writing world values here would shift any
    // object whose parent is not at the origin.
    set->Add("position", transform().localPosition());
    set->Add("scale", transform().localScale());
    set->Add("rotation", transform().localEulerAngles());
    return set;
}

}  // namespace Tarnwick
