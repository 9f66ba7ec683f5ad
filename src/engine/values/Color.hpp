#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/values/Mathf.hpp"
#include "engine/values/Vector4.hpp"

namespace engine {

struct Color32;

/// A colour with float channels, nominally 0..1. A default colour is (0, 0, 0, 0): clear black.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }

    /// "#RRGGBB" or "#RRGGBBAA" (the "#" optional, hex digits in any case); none for anything else.
    static std::optional<Color> fromHex(std::string_view text);
    /// Hue, saturation and value, all 0..1, to an opaque colour.
    static Color fromHsv(float h, float s, float v);
    static constexpr Color lerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color lerp(Color x, Color y, float t) { return lerpUnclamped(x, y, mathf::clamp01(t)); }

    /// Perceived brightness.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }
    /// Hue, saturation and value, all 0..1; alpha is dropped.
    void toHsv(float& h, float& s, float& v) const;
    /// "RRGGBBAA" in upper case, channels clamped to 0..1.
    std::string toHex() const;
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 toVector4() const { return {r, g, b, a}; }
    static constexpr Color fromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend constexpr Color operator*(float f, Color x) { return x * f; }
    friend constexpr Color operator/(Color x, float f) { return {x.r / f, x.g / f, x.b / f, x.a / f}; }
    /// Equal when closer than 1e-5, as vectors are.
    friend constexpr bool operator==(Color x, Color y) { return x.toVector4() == y.toVector4(); }
};

/// A colour with one byte a channel, as pictures and vertex colours store it.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    /// Each channel clamped to 0..1 and rounded to the nearest step.
    constexpr explicit Color32(Color c)
        : r(channel(c.r)), g(channel(c.g)), b(channel(c.b)), a(channel(c.a)) {}
    constexpr Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr operator Color() const { return toColor(); }

    static Color32 lerp(Color32 x, Color32 y, float t) { return Color32(Color::lerp(x, y, t)); }
    friend constexpr bool operator==(Color32, Color32) = default;

private:
    static constexpr uint8_t channel(float f) {
        // Never negative once clamped, so adding a half rounds to nearest.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<uint8_t>(mathf::clamp01(f) * 255.0f + 0.5f);
    }
};

}  // namespace engine
