#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {
template <class T>
class Type;
}

namespace engine::ui {

/// How a canvas scaler picks its factor.
enum class ScaleMode : std::uint8_t { constantPixelSize, scaleWithScreenSize };

inline std::span<const EnumName> enumNames(ScaleMode) {
    static constexpr EnumName names[] = {{"constantPixelSize", 0}, {"scaleWithScreenSize", 1}};
    return names;
}

/// How scaling with the screen size fits the reference to the screen.
enum class ScreenMatchMode : std::uint8_t { matchWidthOrHeight, shrink };

inline std::span<const EnumName> enumNames(ScreenMatchMode) {
    static constexpr EnumName names[] = {{"matchWidthOrHeight", 0}, {"shrink", 1}};
    return names;
}

/// Sizes a screen canvas to the screen. Scaling with the screen size blends, in powers of two,
/// between matching the reference width (0) and the reference height (1); the default keeps the
/// height, so a wider window has more canvas units across. To shrink instead keeps the whole
/// reference on the screen: the smaller of the two, so a window narrower than the reference
/// still has its full width across. The factor follows the screen's size at every layout.
class CanvasScaler : public Component {
public:
    ScaleMode scaleMode = ScaleMode::scaleWithScreenSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::matchWidthOrHeight;
    Vector2 referenceResolution{750, 1334};
    float matchWidthOrHeight = 1;
    float constantScaleFactor = 1;

    /// Screen pixels per canvas unit for a screen of that size.
    float scaleFactorFor(Vector2 screenSize) const;

    static void describe(Type<CanvasScaler>& type);
};

}  // namespace engine::ui
