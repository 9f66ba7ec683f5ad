#pragma once
#include <string>

#include "engine/values/Color.hpp"

namespace Tarnwick {

/// A colour as hue (a fraction of a turn), saturation, brightness (the largest channel) and alpha.
struct HSBColor {
    float h = 0, s = 0, b = 0, a = 1;

    HSBColor() = default;
    HSBColor(float h_, float s_, float b_, float a_ = 1) : h(h_), s(s_), b(b_), a(a_) {}
    HSBColor(double h_, double s_, double b_)
        : HSBColor(static_cast<float>(h_), static_cast<float>(s_), static_cast<float>(b_)) {}
    explicit HSBColor(engine::Color col) : HSBColor(FromColor(col)) {}

    /// Green wins a tie for the largest channel, then blue.
    static HSBColor FromColor(engine::Color color);
    /// The hue in degrees, 0..360; 0 for black and greys.
    static float GetHue(float r, float g, float b);
    static engine::Color ToColor(HSBColor hsbColor);
    engine::Color ToColor() const { return ToColor(*this); }
    /// Blending with black or a grey keeps the other colour's hue; hues go the short way round.
    static HSBColor Lerp(HSBColor a, HSBColor b, float t);
    std::string ToString() const;
    /// Logs a few conversions.
    static void Test();
};

}  // namespace Tarnwick
