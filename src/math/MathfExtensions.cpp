/*
 * Reads flags, numbers, vectors and enum values out of loosely written text, and does the scalar
 * maths kept out of the header. Number readers share one path: ParseInput says whether there is a
 * text, NumberReader parses it, and a failure becomes 0. Vector readers cut at commas and send
 * each piece through parseFloat. Enum reading differs in that it throws on failure.
 */
#include "math/MathfExtensions.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/platform/PlainText.hpp"
#include "engine/scene/Value.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "foundation/text/NumberReader.hpp"
#include "math/easing/Easing.hpp"

namespace Tarnwick {

// Keeps a pointer to the value, so the value must outlive this object. A number leaves text_
// empty, which is why parseInt of an integer value gives 0 while parseBool can still look at the
// value itself.
ParseInput::ParseInput(const engine::Value& value) : value_(&value) {
    if (value.kind() == engine::Value::Kind::text) text_ = value.asText();
}

namespace {

using AsciiCase::equalsIgnoringCase;

bool isTrueWord(std::string_view text) {
    for (std::string_view word : {"yes", "true", "y", "1"})
        if (equalsIgnoringCase(text, word)) return true;
    return false;
}

// Texts do not come this way, because parseBool sends them to isTrueWord first. Integer 2 and real
// 0.5 are false.
bool isTrueValue(const engine::Value& value) {
    switch (value.kind()) {
        case engine::Value::Kind::boolean:
            return value.asBool();
        case engine::Value::Kind::integer:
            return value.asInt() == 1;
        case engine::Value::Kind::real:
            return value.asFloat() == 1.0f;
        default:
            return false;
    }
}

// A missing text and one that the reader rejects both end as 0, so a caller cannot tell them from
// a stored "0".
template <class T, auto read>
T number(const ParseInput& raw) {
    if (!raw.text()) return 0;
    return read(*raw.text(), NumberStyles::any()).value_or(0);
}

std::string_view trimmed(std::string_view text) {
    return engine::plain_text::trimmed(text, engine::plain_text::whiteSpace);
}

// Splits at every comma, keeping empty pieces; false when the count is not `count`.
template <std::size_t N>
bool pieces(const ParseInput& raw, std::array<float, N>& out) {
    if (!raw.text()) return false;
    std::string_view rest = *raw.text();
    // A comma must follow each piece but the last. For N = 2, "1,2,3" fails at i = 1 because a
    // comma is still there, and "1" fails at i = 0 because there is none. "1,x" passes as 1 and 0.
    // A failure may leave out partly filled, so callers ignore it then.
    for (std::size_t i = 0; i < N; ++i) {
        std::size_t comma = rest.find(',');
        if ((comma == std::string_view::npos) != (i == N - 1)) return false;
        out[i] = MathfExtensions::parseFloat(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return true;
}

int enumName(std::string_view name, std::span<const engine::EnumName> names) {
    name = trimmed(name);
    for (const engine::EnumName& entry : names)
        if (equalsIgnoringCase(entry.name, name)) return entry.value;
    throw std::invalid_argument(fmt::format("Requested value '{}' was not found.", name));
}

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace

bool MathfExtensions::parseBool(ParseInput raw) {
    if (raw.text()) return isTrueWord(*raw.text());
    return raw.value() && isTrueValue(*raw.value());
}

std::int32_t MathfExtensions::parseInt(ParseInput raw) {
    return number<std::int32_t, &NumberReader::readInt32>(raw);
}

std::int64_t MathfExtensions::parseLong(ParseInput raw) {
    return number<std::int64_t, &NumberReader::readInt64>(raw);
}

float MathfExtensions::parseFloat(ParseInput raw) { return number<float, &NumberReader::readFloat>(raw); }

double MathfExtensions::parseDouble(ParseInput raw) { return number<double, &NumberReader::readDouble>(raw); }

engine::Vector2 MathfExtensions::parseVector2(ParseInput raw) {
    std::array<float, 2> v{};
    if (!pieces(raw, v)) return {0, 0};
    return {v[0], v[1]};
}

engine::Vector3 MathfExtensions::parseVector3(ParseInput raw) {
    std::array<float, 3> v{};
    if (!pieces(raw, v)) return {0, 0, 0};
    return {v[0], v[1], v[2]};
}

int MathfExtensions::parseEnumValue(std::string_view text, std::span<const engine::EnumName> names) {
    // A plain number is tried first and returned without a check against names, so "7" passes even
    // when no name has that value.
    if (auto number = NumberReader::readInt32(trimmed(text), NumberStyles{.leadingSign = true}))
        return *number;
    if (trimmed(text).empty()) throw std::invalid_argument("Must specify valid information for parsing.");
    int combined = 0;
    // The <= lets a trailing comma yield one more, empty piece, which enumName looks up like the
    // rest. With Sphere as 1 and AABB as 0, "sphere, aabb" gives 1 | 0 = 1.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t comma = std::min(text.find(',', start), text.size());
        combined |= enumName(text.substr(start, comma - start), names);
        start = comma + 1;
    }
    return combined;
}

engine::Vector3 MathfExtensions::Map(engine::Vector3 value, engine::Vector3 istart, engine::Vector3 istop,
                                     engine::Vector3 ostart, engine::Vector3 ostop) {
    return {Map(value.x, istart.x, istop.x, ostart.x, ostop.x),
            Map(value.y, istart.y, istop.y, ostart.y, ostop.y),
            Map(value.z, istart.z, istop.z, ostart.z, ostop.z)};
}

float MathfExtensions::MapClamped(float val, float srcMin, float srcMax, float dstMin, float dstMax) {
    // Equal source bounds do not reach the division, as one of these two tests catches every
    // number. From 0..10 to 0..100, 5 gives 0.5 * 100 + 0 = 50.
    if (val >= srcMax) return dstMax;
    if (val <= srcMin) return dstMin;
    return ((val - srcMin) / (srcMax - srcMin)) * (dstMax - dstMin) + dstMin;
}

std::int32_t MathfExtensions::MapInt(std::int32_t value, std::int32_t leftMin, std::int32_t leftMax,
                                     std::int32_t rightMin, std::int32_t rightMax) {
    // Sums and products go through unsigned, where overflow wraps by definition; in signed
    // arithmetic it would be undefined.
    auto wrap = [](std::uint32_t v) { return static_cast<std::int32_t>(v); };
    auto u = [](std::int32_t v) { return static_cast<std::uint32_t>(v); };
    std::int32_t span = wrap(u(leftMax) - u(leftMin));
    if (span == 0) return rightMin;
    // Multiplying before dividing keeps the fraction until the end: 5 from 0..10 to 0..3 gives 15
    // / 10 = 1, cut toward zero.
    std::int32_t scaled = wrap((u(value) - u(leftMin)) * (u(rightMax) - u(rightMin)));
    // The one quotient that overflows, INT_MIN / -1, wraps back to INT_MIN.
    std::int32_t quotient = span == -1 ? wrap(0u - u(scaled)) : scaled / span;
    return wrap(u(quotient) + u(rightMin));
}

float MathfExtensions::LerpEaseIn(float start, float stop, float amt, EasingType ease) {
    // Clamping keeps an ease that overshoots 0..1 from carrying the result past start or stop.
    return start + (stop - start) * clamp01(Easing::EaseIn(amt, ease));
}

float MathfExtensions::LerpEaseOut(float start, float stop, float amt, EasingType ease) {
    return start + (stop - start) * clamp01(Easing::EaseOut(amt, ease));
}

float MathfExtensions::LerpEaseInOut(float start, float stop, float amt, EasingType ease) {
    return start + (stop - start) * clamp01(Easing::EaseInOut(amt, ease));
}

bool MathfExtensions::Approximately(float a, float b) {
    // The floor lets two zeros compare equal: the relative part is 0 there and the < is strict. At
    // 1000 the tolerance is about 0.001. Two equal infinities give false, because their difference
    // is NaN.
    constexpr float floor = 8 * std::numeric_limits<float>::denorm_min();
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), floor);
}

bool MathfExtensions::Approximately(engine::Vector2 a, engine::Vector2 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y);
}

bool MathfExtensions::Approximately(engine::Vector3 a, engine::Vector3 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

bool MathfExtensions::Approximately(engine::Vector4 a, engine::Vector4 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z) &&
           Approximately(a.w, b.w);
}

bool MathfExtensions::Approximately(engine::Color a, engine::Color b) {
    return Approximately(a.r, b.r) && Approximately(a.g, b.g) && Approximately(a.b, b.b) &&
           Approximately(a.a, b.a);
}

bool MathfExtensions::Approximately(engine::Quaternion a, engine::Quaternion b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z) &&
           Approximately(a.w, b.w);
}

bool MathfExtensions::FloatEquals(float a, float b, float epsilon) { return std::fabs(a - b) < epsilon; }

std::int32_t MathfExtensions::Abs(std::int32_t n) {
    return n < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(n)) : n;
}

float MathfExtensions::Wrap(float value, float length) { return std::fmod(value, length); }

double MathfExtensions::Pow(double num, int exp) {
    // Each pass takes one bit of exp, lowest first, while num holds the matching power. For 3 to
    // the 5th, result becomes 3, the zero bit is skipped as num goes from 9 to 81, and the last
    // bit gives 3 * 81 = 243.
    double result = 1.0;
    for (; exp > 0; exp >>= 1) {
        if (exp & 1) result *= num;
        num *= num;
    }
    return result;
}

float MathfExtensions::Mag(float a, float b) { return std::sqrt(a * a + b * b); }

float MathfExtensions::Mag(float a, float b, float c) { return std::sqrt(a * a + b * b + c * c); }

float MathfExtensions::Dist(float x1, float y1, float x2, float y2) {
    return std::sqrt(DistSq(x1, y1, x2, y2));
}

float MathfExtensions::Dist(float x1, float y1, float z1, float x2, float y2, float z2) {
    return std::sqrt(DistSq(x1, y1, z1, x2, y2, z2));
}

engine::Vector2 MathfExtensions::GetUnitOnCircle(float angleDegrees, float radius) {
    // Converts degrees to radians. An angle of 0 points along x and 90 along y.
    float t = angleDegrees * 0.017453292f;
    return {static_cast<float>(std::cos(t)) * radius, static_cast<float>(std::sin(t)) * radius};
}

}  // namespace Tarnwick
