#pragma once
#include "engine/scene/Component.hpp"
#include "engine/values/Color.hpp"

namespace engine {

template <class T>
class Type;

enum class LightRole : std::uint8_t { key, fill };

/// A directional light's stored values: the scene's key or fill light. The lit shader takes its
/// direction (against the object's forward), colour and intensity wherever a material does not
/// set "_Light01" / "_Light02" and "_Colour" / "_ColourFill" itself.
class Light : public Component {
public:
    LightRole role = LightRole::key;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    bool castShadows = true;
    // Carried for the tools that copy a light's settings between machines; drawing ignores them.
    float range = 10;
    float shadowBias = 0.05f;
    float shadowStrength = 1;
    float spotAngle = 30;  // degrees

    /// Towards the light, in world space.
    Vector3 towardsLight() const;
    /// The colour times the intensity.
    Color effectiveColor() const;

    static void describe(Type<Light>& type);
};

}  // namespace engine
