/*
 * Stores a material's named values in two maps, one for floats and one for vectors, with colours
 * converted to and from vectors. Writes go through setFloat and setVector, which move the version
 * on; reads of an unset name give zeros.
 */
#include "engine/render/Material.hpp"

#include "engine/render/Texture.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

ENGINE_REGISTER(Material);

inline std::span<const EnumName> enumNames(ShaderKind) {
    static constexpr EnumName names[] = {{"lit", 0}, {"unlit", 1}};
    return names;
}

inline std::span<const EnumName> enumNames(BlendMode) {
    static constexpr EnumName names[] = {{"opaque", 0}, {"transparent", 1}, {"additive", 2}};
    return names;
}

void Material::describe(Type<Material>& type) {
    type.field<&Material::shader>("shader")
        .field<&Material::blend>("blend")
        .field<&Material::mainTexture>("mainTexture")
        .field<&Material::renderQueue>("renderQueue");
}

// These defaults make hasProperty true for the four names on a new material, and leave its version
// at 4.
Material::Material() {
    setColor("_Color", Color(1, 1, 1, 1));
    setFloat("_AlphaLevel", 1);
    setFloat("_Saturation", 1);
    setFloat("_Brightness", 1);
}

bool Material::hasProperty(const std::string& name) const {
    return floats_.contains(name) || vectors_.contains(name);
}

float Material::getFloat(const std::string& name) const {
    const auto found = floats_.find(name);
    // Looks up with find rather than the index operator, which would add the name and make
    // hasProperty true after a mere read.
    return found == floats_.end() ? 0.0f : found->second;
}

Vector4 Material::getVector(const std::string& name) const {
    const auto found = vectors_.find(name);
    return found == vectors_.end() ? Vector4{} : found->second;
}

Color Material::getColor(const std::string& name) const {
    const Vector4 v = getVector(name);
    return Color(v.x, v.y, v.z, v.w);
}

void Material::setFloat(const std::string& name, float value) {
    floats_[name] = value;
    ++version_;
}

void Material::setVector(const std::string& name, Vector4 value) {
    vectors_[name] = value;
    ++version_;
}

void Material::setColor(const std::string& name, Color value) {
    setVector(name, Vector4{value.r, value.g, value.b, value.a});
}

std::unique_ptr<Material> Material::copy() const {
    auto made = std::make_unique<Material>();
    made->setName(name() + " (Instance)");
    made->shader = shader;
    made->blend = blend;
    made->mainTexture = mainTexture;
    made->renderQueue = renderQueue;
    // Replaces the whole map, constructor defaults included, so the copy has exactly the source's
    // names. The version is not carried over: the copy counts on from its own 4.
    made->floats_ = floats_;
    made->vectors_ = vectors_;
    return made;
}

}  // namespace engine
