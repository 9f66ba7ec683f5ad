/*
 * Carries a light rig's look into a preset and back, going through the rig's setters and finishing
 * with one push to the materials.
 */
#include "toolkit/lights/LightSettings.hpp"

#include "toolkit/lights/FakeLightSetter.hpp"

namespace Tarnwick {

void LightSettings::describe(engine::Type<LightSettings>& type) {
    type.field<&LightSettings::keyForward>("keyForward")
        .field<&LightSettings::keyScale>("keyScale")
        .field<&LightSettings::keyColor>("keyColor")
        .field<&LightSettings::fillForward>("fillForward")
        .field<&LightSettings::fillScale>("fillScale")
        .field<&LightSettings::fillColor>("fillColor")
        .field<&LightSettings::saturation>("saturation")
        .field<&LightSettings::brightness>("brightness");
}

void LightSettings::transformData() {
    // A channel of 0.5 with a scale of 2 becomes 1, and 2 after a second call.
    keyColor = keyColor * keyScale;
    fillColor = fillColor * fillScale;
}

void LightSettings::setFrom(const FakeLightSetter& rig) {
    // Both markers must be set, since their directions are read without a check.
    keyForward = rig.keyLight->forward();
    keyColor = rig.getKeyColor();
    fillForward = rig.fillLight->forward();
    fillColor = rig.getFillColor();
    saturation = rig.saturation;
    brightness = rig.brightness;
}

void LightSettings::applyTo(FakeLightSetter& rig) const {
    rig.setKeyForwardVector(keyForward);
    rig.setKeyColor(keyColor);
    rig.setFillForwardVector(fillForward);
    rig.setFillColor(fillColor);
    rig.setBrightness(brightness);
    rig.setSaturation(saturation);
    // Comes last because the push reads the values set above.
    rig.UpdateShaderSettings();
}

}  // namespace Tarnwick
