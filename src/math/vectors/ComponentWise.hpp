/*
 * Builds vector arithmetic mainly from map, which runs a small function over the components; the
 * simple operations are lambdas handed to it. The component count comes from sizeof, so a vector
 * type must hold nothing but floats and offer operator[]. Vectors are passed by value, so the
 * caller's stay unchanged, while the point-list functions read a span and have a fixed result for
 * an empty one.
 */
#pragma once
#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "engine/values/Mathf.hpp"
#include "foundation/text/TextForm.hpp"
#include "math/MathfExtensions.hpp"

namespace Tarnwick::ComponentWise {

/// The operations that 3- and 4-component vectors share, written once over the component count.
template <class V>
constexpr int size = sizeof(V) / sizeof(float);

// f receives the component and its index, which lets a lambda pick the matching component of a
// second vector.
template <class V, class F>
V map(V a, F f) {
    for (int i = 0; i < size<V>; ++i) a[i] = f(a[i], i);
    return a;
}

template <class V>
V filled(float value) {
    return map(V{}, [value](float, int) { return value; });
}

template <class V>
V multiply(V a, V b) {
    return map(a, [&b](float v, int i) { return v * b[i]; });
}
template <class V>
V divide(V a, V b) {
    return map(a, [&b](float v, int i) { return v / b[i]; });
}
// The result takes the sign of a, as std::fmod does: -7 mod 5 is -2.
template <class V>
V mod(V a, V b) {
    return map(a, [&b](float v, int i) { return std::fmod(v, b[i]); });
}
template <class V>
V abs(V a) {
    return map(a, [](float v, int) { return std::fabs(v); });
}
template <class V>
V addScalar(V a, float t) {
    return map(a, [t](float v, int) { return v + t; });
}
template <class V>
float sqDistance(V a, V b) {
    return (a - b).sqrMagnitude();
}
template <class V>
bool approximately(V a, V b) {
    for (int i = 0; i < size<V>; ++i)
        if (!MathfExtensions::Approximately(a[i], b[i])) return false;
    return true;
}
/// The full size of the box between two corners, not the half size.
template <class V>
V extents(V min, V max) {
    return abs(max - min);
}
template <class V>
V smoothStep(V from, V to, float t) {
    return map(from, [&to, t](float v, int i) { return engine::mathf::smoothStep(v, to[i], t); });
}

template <class V>
V limit(V v, float max) {
    return v.magnitude() > max ? v.normalized() * max : v;
}
template <class V>
V lowerLimit(V v, float min) {
    return min >= v.magnitude() ? v.normalized() * min : v;
}
// A step of the given length from a towards b: from x = 0 to x = 10 with distance 3 it is +3.
template <class V>
V distanceToMove(V a, V b, float distance) {
    return -(a - b).normalized() * distance;
}
template <class V>
V reflection(V a, V b) {
    V n = b.normalized();
    return n * (V::dot((a - b).normalized(), n) * 2);
}

/// The signed step of each component to its nearest multiple of `near`; a half steps up.
template <class V>
V deltaToNearest(V p, float near) {
    return map(p, [near](float v, int) {
        // fmod keeps the sign of v, so a negative remainder is lifted into the positive range
        // first. With near 5, 7 leaves 2 and steps -2, 8 leaves 3 and steps +2, and -7 leaves -2,
        // lifted to 3, and steps +2 to -5.
        float r = std::fmod(v, near);
        if (v < 0) r += near;
        return r < near / 2 ? -r : near - r;
    });
}

/// "(x,y,z)" in the general float form.
template <class V>
std::string toStringBetter(V v) {
    std::string out = "(";
    for (int i = 0; i < size<V>; ++i) out.append(i ? "," : "").append(textForm(v[i]));
    return out + ")";
}

// No points give the largest float in every component, the start value that any finite point
// replaces.
template <class V>
V minOf(std::span<const V> points) {
    V out = filled<V>(std::numeric_limits<float>::max());
    for (const V& p : points) out = V::min(out, p);
    return out;
}
template <class V>
V maxOf(std::span<const V> points) {
    // Negated max, because numeric_limits<float>::min() is the smallest positive normal value and
    // would hide negative points.
    V out = filled<V>(-std::numeric_limits<float>::max());
    for (const V& p : points) out = V::max(out, p);
    return out;
}

template <class V>
float totalLength(std::span<const V> points) {
    float sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i) sum += V::distance(points[i - 1], points[i]);
    return sum;
}
// The sum of the squared segment lengths, not the square of the total: segments of 3 and 4 give
// 25, not 49.
template <class V>
float totalSqLength(std::span<const V> points) {
    float sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i) sum += sqDistance(points[i - 1], points[i]);
    return sum;
}
/// The first point at least `length` along the polyline; the last index beyond its end.
template <class V>
int indexToLength(std::span<const V> points, float length) {
    int count = static_cast<int>(points.size());
    float sum = 0;
    int index = 0;
    for (; index < count - 1; ++index) {
        // sum is the length up to index, tested before the next segment is added. For points at 0,
        // 3 and 7, length 3 returns 1 and length 5 returns 2; an empty list returns -1.
        if (length <= sum) return index;
        sum +=
            V::distance(points[static_cast<std::size_t>(index)], points[static_cast<std::size_t>(index) + 1]);
    }
    return count - 1;
}

}  // namespace Tarnwick::ComponentWise
