#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "toolkit/lights/FakeLightSetter.hpp"
#include "toolkit/lights/LightSettings.hpp"

namespace zorbly {

/// A named pair of light presets: one for the terrain rig, one for the extra rig.
struct LightCollection {
    std::string name;  // a terrain table or carousel rig name
    Tarnwick::LightSettings terrainRig, extraRig;
    static void describe(engine::Type<LightCollection>& type);
};

/// Lights the world per terrain: on each terrain change it applies the collections of that name to
/// its two rigs, which sit below it. Rigs may write their materials only while it applies.
class LightController : public engine::Component, public Tarnwick::LightPermission {
public:
    engine::Ref<Tarnwick::FakeLightSetter> terrainRig, extraRig;
    std::vector<LightCollection> lightCollections;
    bool allowLightSetting = false;

    static void describe(engine::Type<LightController>& type);
    void start() override;

    bool ShouldSetLights() const override { return allowLightSetting; }
    /// Applies every collection whose name matches, ignoring case; an unknown name changes nothing.
    void applyLights(std::string_view name);
    /// Bakes the scales of every preset; each call scales again, so never during play.
    void transformData();
};

}  // namespace zorbly
