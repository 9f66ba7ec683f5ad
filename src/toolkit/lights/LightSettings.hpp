#pragma once
#include "engine/scene/Type.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector3.hpp"

namespace Tarnwick {

class FakeLightSetter;

/// One rig's values, kept as a preset: directions, colours with their scales, saturation, brightness.
struct LightSettings {
    engine::Vector3 keyForward{0, 0, 1};
    float keyScale = 1;
    engine::Color keyColor{1, 1, 1, 1};
    engine::Vector3 fillForward{1, 0, 0};
    float fillScale = 1;
    engine::Color fillColor{0.5f, 0.5f, 0.5f, 1};
    float saturation = 1;
    float brightness = 1;

    static void describe(engine::Type<LightSettings>& type);

    /// Bakes the scales into the colours, alpha too; the scales stay, so each call scales again.
    void transformData();
    void setFrom(const FakeLightSetter& rig);
    /// Turns and colours the rig's markers, sets its values and pushes; the scales are not applied.
    void applyTo(FakeLightSetter& rig) const;
};

}  // namespace Tarnwick
