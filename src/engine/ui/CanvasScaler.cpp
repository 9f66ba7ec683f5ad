/*
 * Turns a screen size into pixels per canvas unit from the scaler's own fields, keeping no state.
 */
#include "engine/ui/CanvasScaler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/Type.hpp"

namespace engine::ui {

ENGINE_REGISTER(CanvasScaler);

void CanvasScaler::describe(Type<CanvasScaler>& type) {
    type.field<&CanvasScaler::scaleMode>("scaleMode")
        .field<&CanvasScaler::screenMatchMode>("screenMatchMode")
        .field<&CanvasScaler::referenceResolution>("referenceResolution")
        .field<&CanvasScaler::matchWidthOrHeight>("matchWidthOrHeight")
        .field<&CanvasScaler::constantScaleFactor>("constantScaleFactor");
}

float CanvasScaler::scaleFactorFor(Vector2 screenSize) const {
    if (scaleMode == ScaleMode::constantPixelSize) return constantScaleFactor;
    // Keeps zero and negative sizes away from the division and the logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return 1;
    const Vector2 ratio = screenSize / referenceResolution;
    if (screenMatchMode == ScreenMatchMode::shrink) return std::min(ratio.x, ratio.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    if (match == 0) return ratio.x;  // exact at the ends
    if (match == 1) return ratio.y;
    // Ratios of 4 across and 1 up at match 0.5 have logarithms 2 and 0, whose middle is 1, so the
    // factor is 2; a plain average would give 2.5.
    const float wide = std::log2(ratio.x), high = std::log2(ratio.y);
    return std::exp2(wide + (high - wide) * match);
}

}  // namespace engine::ui
