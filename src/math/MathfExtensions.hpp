#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"
#include "engine/values/Vector4.hpp"
#include "math/ParseInput.hpp"

namespace Tarnwick {

enum class EasingType : std::int32_t;

/// Scalar helpers of the library: lenient reading of stored text (a text that does not parse
/// gives false, 0 or the zero vector, silently), remapping between ranges, approximate equality
/// and small arithmetic. Integer arithmetic wraps; floats are 32-bit.
class MathfExtensions {
public:
    static constexpr float PI2 = 6.2831855f;

    // ---- Reading stored text ---------------------------------------------------------------------
    /// True for "yes", "true", "y" and "1" in any letter case, untrimmed; a boolean as itself; an
    /// integer only when it is 1.
    static bool parseBool(ParseInput raw);
    static bool parseBool(const char* raw) { return parseBool(ParseInput(raw)); }
    static bool parseBool(bool raw) { return raw; }
    static bool parseBool(int raw) { return raw == 1; }
    /// Numbers in the invariant culture with blanks, a sign before or behind, parentheses, the
    /// currency sign, group commas, a decimal point and an exponent allowed. Whole-number readers
    /// need a whole value in range ("7.0" is 7, "7.5" is 0).
    static std::int32_t parseInt(ParseInput raw);
    static std::int64_t parseLong(ParseInput raw);
    static float parseFloat(ParseInput raw);
    static double parseDouble(ParseInput raw);
    /// Exactly two (three) comma-separated numbers, else the zero vector.
    static engine::Vector2 parseVector2(ParseInput raw);
    static engine::Vector3 parseVector3(ParseInput raw);
    /// The value named by the text in any letter case, a decimal number, or names joined by ",".
    /// Throws std::invalid_argument for anything else.
    template <class E>
    requires engine::NamedEnum<E>
    static E parseEnum(std::string_view value) {
        return static_cast<E>(parseEnumValue(value, enumNames(E{})));
    }

    // ---- Remapping ---------------------------------------------------------------------------------
    static float Map(float value, float istart, float istop, float ostart, float ostop) {
        return ((value - istart) / (istop - istart)) * (ostop - ostart) + ostart;
    }
    static engine::Vector3 Map(engine::Vector3 value, engine::Vector3 istart, engine::Vector3 istop,
                               engine::Vector3 ostart, engine::Vector3 ostop);
    /// The upper bound is tested first; the source range is taken as ascending.
    static float MapClamped(float val, float srcMin, float srcMax, float dstMin, float dstMax);
    /// Wrapping 32-bit arithmetic; a zero source span gives `rightMin`.
    static std::int32_t MapInt(std::int32_t value, std::int32_t leftMin, std::int32_t leftMax,
                               std::int32_t rightMin, std::int32_t rightMax);
    static float Norm(float value, float start, float stop) { return (value - start) / (stop - start); }
    static float Lerp(float start, float stop, float amt) { return (stop - start) * amt + start; }
    /// The eased step is clamped to 0..1 before it is applied.
    static float LerpEaseIn(float start, float stop, float amt, EasingType ease);
    static float LerpEaseOut(float start, float stop, float amt, EasingType ease);
    static float LerpEaseInOut(float start, float stop, float amt, EasingType ease);

    // ---- Comparing ---------------------------------------------------------------------------------
    /// Within a millionth of the larger magnitude, with a floor of 8 subnormal steps; NaN never is.
    static bool Approximately(float a, float b);
    static bool Approximately(engine::Vector2 a, engine::Vector2 b);
    static bool Approximately(engine::Vector3 a, engine::Vector3 b);
    static bool Approximately(engine::Vector4 a, engine::Vector4 b);
    static bool Approximately(engine::Color a, engine::Color b);
    /// Component by component: a rotation and its negation are not approximately equal.
    static bool Approximately(engine::Quaternion a, engine::Quaternion b);
    static bool FloatEquals(float a, float b, float epsilon);

    // ---- Arithmetic --------------------------------------------------------------------------------
    static float Abs(float n) { return n < 0 ? -n : n; }
    /// The most negative integer comes back unchanged.
    static std::int32_t Abs(std::int32_t n);
    static float Sq(float a) { return a * a; }
    // A NaN makes the comparison false, so the second argument is returned.
    template <class T>
    static T Max(T a, T b) {
        return a > b ? a : b;
    }
    template <class T>
    static T Min(T a, T b) {
        return a < b ? a : b;
    }
    template <class T>
    static T Max(T a, T b, T c) {
        return a > b ? Max(a, c) : Max(b, c);
    }
    template <class T>
    static T Min(T a, T b, T c) {
        return a < b ? Min(a, c) : Min(b, c);
    }
    /// 0 for an empty list.
    static std::int32_t Max(std::span<const std::int32_t> list) {
        return extreme(list, [](auto a, auto b) { return a > b; });
    }
    static float Max(std::span<const float> list) {
        return extreme(list, [](auto a, auto b) { return a > b; });
    }
    static std::int32_t Min(std::span<const std::int32_t> list) {
        return extreme(list, [](auto a, auto b) { return a < b; });
    }
    static float Min(std::span<const float> list) {
        return extreme(list, [](auto a, auto b) { return a < b; });
    }
    template <class T>
    static T Constrain(T amt, T low, T high) {
        return amt < low ? low : (amt > high ? high : amt);
    }
    /// The remainder with the sign of `value`: Wrap(-1, 3) is -1.
    static float Wrap(float value, float length);
    /// By repeated squaring; an exponent of 0 or less gives 1.
    static double Pow(double num, int exp);
    static float Degrees(float radians) { return radians * 57.29578f; }
    static float Radians(float degrees) { return degrees * 0.017453292f; }
    static float Mag(float a, float b);
    static float Mag(float a, float b, float c);
    static float Dist(float x1, float x2) { return Abs(x2 - x1); }
    static float Dist(float x1, float y1, float x2, float y2);
    static float Dist(float x1, float y1, float z1, float x2, float y2, float z2);
    static float DistSq(float x1, float x2) { return Sq(x2 - x1); }
    static float DistSq(float x1, float y1, float x2, float y2) { return Sq(x2 - x1) + Sq(y2 - y1); }
    static float DistSq(float x1, float y1, float z1, float x2, float y2, float z2) {
        return Sq(x2 - x1) + Sq(y2 - y1) + Sq(z2 - z1);
    }
    static engine::Vector2 GetUnitOnCircle(float angleDegrees, float radius);

private:
    static int parseEnumValue(std::string_view text, std::span<const engine::EnumName> names);
    template <class T, class Better>
    static T extreme(std::span<const T> list, Better better) {
        if (list.empty()) return 0;
        T best = list[0];
        for (T item : list.subspan(1))
            if (better(item, best)) best = item;
        return best;
    }
};

}  // namespace Tarnwick
