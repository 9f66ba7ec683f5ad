/*
 * Registers a light's stored fields and derives the direction and scaled colour from them and from
 * the object's transform.
 */
#include "engine/render/Light.hpp"

#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

ENGINE_REGISTER(Light);

inline std::span<const EnumName> enumNames(LightRole) {
    static constexpr EnumName names[] = {{"key", 0}, {"fill", 1}};
    return names;
}

void Light::describe(Type<Light>& type) {
    type.field<&Light::role>("role")
        .field<&Light::color>("color")
        .field<&Light::intensity>("intensity")
        .field<&Light::castShadows>("castShadows");
}

Vector3 Light::towardsLight() const { return transform().forward() * -1.0f; }

// Alpha is left unscaled: intensity 2 turns (0.5, 0.25, 0, 1) into (1, 0.5, 0, 1).
Color Light::effectiveColor() const {
    return Color(color.r * intensity, color.g * intensity, color.b * intensity, color.a);
}

}  // namespace engine
