/*
 * Converts colours between RGB and hue, saturation and brightness, and blends them in the latter
 * form. Hue is stored as a fraction of a turn but worked out in degrees, so the conversions and
 * the blend scale by 360 on the way in and out. Colours without a hue of their own, black and the
 * greys, are handled before the general formulas.
 */
#include "math/colour/HSBColor.hpp"

#include <fmt/format.h>

#include "engine/platform/Log.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Mathf.hpp"

namespace Tarnwick {

using engine::Color;
namespace mathf = engine::mathf;

float HSBColor::GetHue(float r, float g, float b) {
    const float max = std::max(r, std::max(g, b));
    const float min = std::min(r, std::min(g, b));
    // Black and greys leave here, which also keeps dif above zero for the divisions below.
    if (max <= 0 || max <= min) return 0;
    const float dif = max - min;
    float hue;
    // The largest channel picks a third of the circle and the other two give the offset within it.
    // For (0.4, 1, 0.84), dif is 0.6 and the hue is 60 * 0.44 / 0.6 + 120 = 164.
    if (g == max) {
        hue = 60 * (b - r) / dif + 120;
    } else if (b == max) {
        hue = 60 * (r - g) / dif + 240;
    } else {
        hue = 60 * (g - b) / dif;
        // Between magenta and red the offset is negative: (1, 0, 0.5) gives -30, which becomes
        // 330.
        if (b > g) hue += 360;
    }
    return hue < 0 ? hue + 360 : hue;
}

HSBColor HSBColor::FromColor(Color color) {
    const float max = std::max(color.r, std::max(color.g, color.b));
    // Returning here avoids dividing by a zero maximum further down.
    if (max <= 0) return {0.0f, 0.0f, 0.0f, color.a};
    const float min = std::min(color.r, std::min(color.g, color.b));
    if (max <= min) return {0.0f, 0.0f, max, color.a};
    // The factor is 1/360, from degrees to a fraction of a turn.
    return {GetHue(color.r, color.g, color.b) * 0.0027777778f, (max - min) / max, max, color.a};
}

Color HSBColor::ToColor(HSBColor c) {
    float r = c.b, g = c.b, b = c.b;
    if (c.s != 0) {
        // In each 60-degree sector one channel stays at max, one at min and the third ramps
        // between them. Hue 0.25 with full saturation and brightness is 90 degrees: r = 0 + 1 *
        // (90 - 120) / -60 = 0.5, g = 1, b = 0.
        const float max = c.b, dif = c.b * c.s, min = c.b - dif, H = c.h * 360;
        if (H < 60) {
            r = max, g = min + H * dif / 60, b = min;
        } else if (H < 120) {
            r = min + dif * (H - 120) / -60, g = max, b = min;
        } else if (H < 180) {
            r = min, g = max, b = min + dif * (H - 120) / 60;
        } else if (H < 240) {
            r = min, g = min + dif * (H - 240) / -60, b = max;
        } else if (H < 300) {
            r = min + dif * (H - 240) / 60, g = min, b = max;
        } else if (H <= 360) {
            r = max, g = min, b = min + dif * (H - 360) / -60;
        } else {
            // Reached by a hue above one turn and by NaN, which fails every comparison above; both
            // give black.
            r = g = b = 0;
        }
    }
    return {mathf::clamp01(r), mathf::clamp01(g), mathf::clamp01(b), c.a};
}

// A grey stores hue 0, which is also red, so blending it in would tint the result; the other hue
// is used alone.
static float blendHue(const HSBColor& a, const HSBColor& b, float t) {
    if (a.s == 0) return b.h;
    if (b.s == 0) return a.h;
    float angle = mathf::lerpAngle(a.h * 360, b.h * 360, t);
    // One turn is enough: a hue out of 0..1 has no meaning here, and a NaN must not loop.
    if (angle < 0) angle += 360;
    // Going from 350 to 10 degrees at t = 0.75 gives 365, which wraps to 5.
    if (angle > 360) angle -= 360;
    return angle / 360;
}

HSBColor HSBColor::Lerp(HSBColor a, HSBColor b, float t) {
    HSBColor r;
    // Hue and saturation come whole from the colour that isn't black, so only brightness and alpha
    // change over the blend.
    if (a.b == 0) {
        r.h = b.h, r.s = b.s;
    } else if (b.b == 0) {
        r.h = a.h, r.s = a.s;
    } else {
        r.s = mathf::lerp(a.s, b.s, t);
        r.h = blendHue(a, b, t);
    }
    r.b = mathf::lerp(a.b, b.b, t);
    r.a = mathf::lerp(a.a, b.a, t);
    return r;
}

std::string HSBColor::ToString() const { return fmt::format("H:{} S:{} B:{}", h, s, b); }

void HSBColor::Test() {
    engine::World* world = engine::World::currentOrNull();
    if (!world) return;
    const std::pair<const char*, Color> named[] = {
        {"red: ", Color::red()},   {"green: ", Color::green()}, {"blue: ", Color::blue()},
        {"grey: ", Color::grey()}, {"white: ", Color::white()}, {"0.4, 1f, 0.84: ", {0.4f, 1, 0.84f}}};
    for (const auto& [label, colour] : named) world->log().info(label + FromColor(colour).ToString());
    Color back = ToColor(FromColor({0.643137f, 0.321568f, 0.329411f}));
    world->log().info(
        fmt::format("164,82,84   .... 0.643137f, 0.321568f, 0.329411f  :RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})",
                    back.r, back.g, back.b, back.a));
}

}  // namespace Tarnwick
