/*
 * Converts colours to and from hex text and hue, saturation and value. Hex passes through 8-bit
 * channels, so finer float steps are lost there; hue runs from 0 to 1 for the full circle.
 */
#include "engine/values/Color.hpp"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::optional<uint8_t> hexByte(std::string_view two) {
    unsigned value = 0;
    const char* const last = two.data() + two.size();
    // from_chars reads up to `last`, never to a terminating zero.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    auto [end, error] = std::from_chars(two.data(), last, value, 16);
    // Parsing stops at the first character that is not a hex digit, so "1G" ends early and is
    // refused.
    if (two.size() != 2 || error != std::errc{} || end != last) return std::nullopt;
    return static_cast<uint8_t>(value);
}

}  // namespace

std::optional<Color> Color::fromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 < text.size(); ++i) {
        auto byte = hexByte(text.substr(i * 2, 2));
        if (!byte) return std::nullopt;
        channels[i] = *byte;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]}.toColor();
}

std::string Color::toHex() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    Color32 c(*this);
    std::string out;
    for (uint8_t channel : {c.r, c.g, c.b, c.a}) {
        out += digits[channel >> 4];
        out += digits[channel & 15];
    }
    return out;
}

Color Color::fromHsv(float h, float s, float v) {
    // Whole turns drop out: hue -0.25 becomes 0.75, or 4.5 sixths of the circle.
    h = (h - std::floor(h)) * 6.0f;
    int whole = mathf::toInt(h);
    // Rounding can lift a tiny negative hue to exactly 6, which the remainder brings back to
    // sector 0.
    int sector = whole % 6;
    float f = h - static_cast<float>(whole);
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

void Color::toHsv(float& h, float& s, float& v) const {
    float high = maxColorComponent();
    float low = std::fmin(r, std::fmin(g, b));
    float range = high - low;
    v = high;
    s = high > 0.0f ? range / high : 0.0f;
    // Greys have no hue, and the division below needs a range above zero.
    if (range <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths =
        high == r ? (g - b) / range : (high == g ? 2.0f + (b - r) / range : 4.0f + (r - g) / range);
    h = sixths / 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 sixths, which wraps to about
    // 0.917.
    if (h < 0.0f) h += 1.0f;
}

}  // namespace engine
