#pragma once
#include <span>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class Material;
}

namespace Tarnwick {

enum class FakeLightType { Key = 0, Fill = 1 };
inline std::span<const engine::EnumName> enumNames(FakeLightType) {
    static constexpr engine::EnumName names[] = {{"Key", 0}, {"Fill", 1}};
    return names;
}

/// What a rig asks the component above it before it writes its materials: the game's light
/// controller allows it only while it applies a preset.
class LightPermission {
public:
    virtual ~LightPermission() = default;
    virtual bool ShouldSetLights() const = 0;
};

class FakeLightTransformControl;

/// A light rig that stands in for engine lights: writes a key and a fill direction and colour, a
/// saturation and a brightness into the properties of its materials, which the lit shader reads.
class FakeLightSetter : public engine::Component {
public:
    std::vector<engine::Ref<engine::Material>> zorblyMaterials;
    engine::Ref<FakeLightTransformControl> keyLight, fillLight;
    float saturation = 1;
    float brightness = 1;

    static void describe(engine::Type<FakeLightSetter>& type);

    void setKeyForwardVector(engine::Vector3 forward);
    void setFillForwardVector(engine::Vector3 forward);
    void setKeyColor(engine::Color color);
    void setFillColor(engine::Color color);
    void setSaturation(float value) { saturation = value; }
    void setBrightness(float value) { brightness = value; }
    engine::Color getKeyColor() const;
    engine::Color getFillColor() const;
    /// False without a permitting component on the parent object.
    bool ShouldSetLights();
    /// The push: nothing unless permitted and both markers are set.
    void UpdateShaderSettings();

private:
    engine::Ref<engine::Component> lightController_;  // a LightPermission, found on the parent
};

/// A rig's key or fill marker: its world forward is the light's direction.
class FakeLightTransformControl : public engine::Component {
public:
    FakeLightType lightType = FakeLightType::Key;
    engine::Color color{1, 1, 1, 1};
    engine::Vector3 cachedForward{0, 0, 0};

    static void describe(engine::Type<FakeLightTransformControl>& type);
    void onDrawGizmos() override;

    void SetForward(engine::Vector3 forward);
    engine::Vector3 forward() const;
    bool ShouldSetLights();
    /// Hands its colour to its rig and pushes.
    void UpdateValuesInParent();

private:
    FakeLightSetter* rig();
    engine::Ref<FakeLightSetter> fakeLightSetter_;
};

}  // namespace Tarnwick
