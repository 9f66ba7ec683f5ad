#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector3.hpp"
#include "toolkit/lights/FakeLightSetter.hpp"

namespace engine {
class Light;
class Material;
}  // namespace engine

namespace Tarnwick {

/// The reduced light controller: writes only saturation and brightness into its materials.
class LightControllerHopply : public engine::Component {
public:
    std::vector<engine::Ref<engine::Material>> materialTargets;
    float saturation = 1;
    float brightness = 1;

    static void describe(engine::Type<LightControllerHopply>& type);
    void UpdateShaderSettings();
    void UpdateFromSceneLights(engine::Light* light, FakeLightType type) {
        (void)light;
        (void)type;
        UpdateShaderSettings();
    }
};

/// Watches an engine light and has the reduced controller write again whenever the light's
/// intensity, colour or direction changes.
class SceneLightWatcher : public engine::Component {
public:
    FakeLightType lightType = FakeLightType::Key;  // kept, never read

    static void describe(engine::Type<SceneLightWatcher>& type);
    void update() override { UpdateLightController(); }

    engine::Light* WatchLight();
    bool checkForChange();
    void UpdateFromSceneLights();
    void UpdateLightController();

private:
    engine::Ref<engine::Light> watchLight_;
    engine::Ref<LightControllerHopply> lightController_;
    engine::Color color_{0, 0, 0, 0};
    float intensity_ = 0;
    engine::Vector3 forward_{0, 0, 0};
};

}  // namespace Tarnwick
