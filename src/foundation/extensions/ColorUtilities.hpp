#pragma once
#include "engine/values/Color.hpp"

namespace Tarnwick {

/// Colours from 0..255 channel values, not clamped.
class ColorUtilities {
public:
    static constexpr engine::Color FromRGBCode(float r, float g, float b, float a) {
        return {r / 255, g / 255, b / 255, a / 255};
    }
};

}  // namespace Tarnwick
