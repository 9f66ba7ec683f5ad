/*
 * Evaluates a curve from keys kept in strictly rising time order. A lookup wraps the time into the
 * keyed span, finds the two keys around it by binary search, and blends them as a step, a weighted
 * Bezier or a Hermite segment. Edits take the list through ownKeys, so curves sharing it keep
 * their own values. NaN times are kept out, as they would break the ordering the searches rely on.
 */
#include "engine/values/AnimationCurve.hpp"

#include <algorithm>
#include <cmath>

#include "engine/values/Mathf.hpp"

namespace engine {
namespace {

// The modes are bit flags, so `both` (3) passes this test and the one for `in`.
bool weightsOut(const Keyframe& k) {
    return static_cast<int>(k.weightedMode) & static_cast<int>(Keyframe::Weighted::out);
}
bool weightsIn(const Keyframe& k) {
    return static_cast<int>(k.weightedMode) & static_cast<int>(Keyframe::Weighted::in);
}

float cubicBezier(float p0, float p1, float p2, float p3, float u) {
    float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

/// A weighted segment is a cubic Bezier whose inner control points sit at weight x the span in time;
/// the Bezier parameter for a time is found by bisection, which converges for weights in 0..1.
float evaluateWeighted(const Keyframe& a, const Keyframe& b, float t) {
    float span = b.time - a.time;
    // A side without a weight uses a third, the spacing at which a Bezier matches the Hermite
    // form.
    float wa = weightsOut(a) ? mathf::clamp01(a.outWeight) : 1.0f / 3.0f;
    float wb = weightsIn(b) ? mathf::clamp01(b.inWeight) : 1.0f / 3.0f;
    float x1 = a.time + wa * span, x2 = b.time - wb * span;
    float low = 0.0f, high = 1.0f;
    // Each pass halves the interval; 24 passes leave about 6e-8 of it, close to float precision.
    for (int i = 0; i < 24; ++i) {
        float mid = (low + high) * 0.5f;
        (cubicBezier(a.time, x1, x2, b.time, mid) < t ? low : high) = mid;
    }
    // The inner points follow the tangents over the same time offsets as x1 and x2: slope 2,
    // weight 0.5 and span 4 raise y1 by 4.
    float y1 = a.value + a.outTangent * wa * span, y2 = b.value - b.inTangent * wb * span;
    return cubicBezier(a.value, y1, y2, b.value, (low + high) * 0.5f);
}

float evaluateHermite(const Keyframe& a, const Keyframe& b, float t) {
    float span = b.time - a.time;
    float s = (t - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are per unit of time but s runs from 0 to 1, so they are scaled by the span: slope
    // 2 over 3 units becomes 6.
    float m0 = a.outTangent * span, m1 = b.inTangent * span;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * m1;
}

float wrap(WrapMode mode, float offset, float length) {
    switch (mode) {
        case WrapMode::loop:
            return mathf::repeat(offset, length);
        case WrapMode::pingPong:
            return mathf::pingPong(offset, length);
        default:
            return mathf::clamp(offset, 0.0f, length);
    }
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { setKeys(std::move(keys)); }

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

// Zero tangents at both keys make it start and stop gently: from 0 to 1, a quarter of the way
// gives 0.15625.
AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
    return easeInOut(t0, value, t1, value);
}

const std::vector<Keyframe>& AnimationCurve::list() const {
    static const std::vector<Keyframe> none;
    return keys_ ? *keys_ : none;
}

// Call this before any change to the keys. A list held by this curve alone is edited in place; a
// shared one is copied first, so references taken from list() earlier may no longer show this
// curve's keys.
std::vector<Keyframe>& AnimationCurve::ownKeys() {
    if (!keys_)
        keys_ = std::make_shared<std::vector<Keyframe>>();
    else if (keys_.use_count() > 1)
        keys_ = std::make_shared<std::vector<Keyframe>>(*keys_);
    return *keys_;
}

float AnimationCurve::evaluate(float t) const {
    const std::vector<Keyframe>& keys = list();
    if (keys.empty()) return 0.0f;
    // NaN would fail every comparison in the search, so it takes the first value here.
    if (keys.size() == 1 || std::isnan(t)) return keys.front().value;
    t = wrapTime(t);
    // Finds the first key strictly later than t, so a time exactly on a key starts the segment
    // after it, and a step changes right at its key.
    auto after =
        std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    if (after == keys.end()) return keys.back().value;
    if (after == keys.begin()) return keys.front().value;
    return evaluateSegment(*(after - 1), *after, t);
}

// Needs at least one key. Both ends count as inside, so a looping curve still gives its last value
// exactly at the last key. With keys from 1 to 3, time 3.5 loops to 1.5 and ping-pongs to 2.5.
float AnimationCurve::wrapTime(float t) const {
    float first = list().front().time, last = list().back().time;
    if (t >= first && t <= last) return t;
    return first + wrap(t < first ? preWrapMode : postWrapMode, t - first, last - first);
}

float AnimationCurve::evaluateSegment(const Keyframe& a, const Keyframe& b, float t) const {
    // Tested before the formulas, where an infinite slope would spoil the arithmetic; the segment
    // holds the earlier key's value.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    if (weightsOut(a) || weightsIn(b)) return evaluateWeighted(a, b, t);
    return evaluateHermite(a, b, t);
}

int AnimationCurve::insertIndex(float time) const {
    const std::vector<Keyframe>& keys = list();
    auto at = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const Keyframe& k, float x) { return k.time < x; });
    if (at != keys.end() && at->time == time) return -1;
    return static_cast<int>(at - keys.begin());
}

int AnimationCurve::addKey(const Keyframe& key) {
    int index = std::isnan(key.time) ? -1 : insertIndex(key.time);
    if (index >= 0) {
        std::vector<Keyframe>& keys = ownKeys();
        keys.insert(keys.begin() + index, key);
    }
    return index;
}

int AnimationCurve::addKey(float time, float value) {
    int index = addKey(Keyframe(time, value));
    if (index >= 0) smoothTangents(index, 0.0f);
    return index;
}

int AnimationCurve::moveKey(int index, Keyframe key) {
    if (index < 0 || index >= length()) return -1;
    float oldTime = list()[static_cast<size_t>(index)].time;
    // Removed first, so the key's own time does not count as taken. That also leaves the old time
    // free to fall back on, and addKey then finds a place. Moving the first of keys 0, 1, 2 to 1.5
    // returns index 1.
    removeKey(index);
    if (std::isnan(key.time) || insertIndex(key.time) < 0) key.time = oldTime;
    return addKey(key);
}

void AnimationCurve::removeKey(int index) {
    if (index < 0 || index >= length()) return;
    std::vector<Keyframe>& keys = ownKeys();
    keys.erase(keys.begin() + index);
}

void AnimationCurve::smoothTangents(int index, float weight) {
    if (index < 0 || index >= length()) return;
    std::vector<Keyframe>& keys = ownKeys();
    Keyframe& key = keys[static_cast<size_t>(index)];
    if (index == 0 || index == length() - 1) {
        // An end key holds the curve's value beyond it, so it lies flat.
        key.inTangent = key.outTangent = 0.0f;
        return;
    }
    const Keyframe& before = keys[static_cast<size_t>(index) - 1];
    const Keyframe& after = keys[static_cast<size_t>(index) + 1];
    float incoming = (key.value - before.value) / (key.time - before.time);
    float outgoing = (after.value - key.value) / (after.time - key.time);
    // With neighbouring slopes 2 and 4, weight 0 gives 3, weight 1 gives 2 and weight 0.5 gives
    // 2.5. Strictly rising times keep both slopes from dividing by zero.
    key.inTangent = key.outTangent = (1.0f + weight) * 0.5f * incoming + (1.0f - weight) * 0.5f * outgoing;
}

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
    // NaN must go before sorting, as it has no consistent order. The stable sort then keeps equal
    // times in the order given, so the first of them survives.
    std::erase_if(keys, [](const Keyframe& k) { return std::isnan(k.time); });
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    auto duplicate = std::unique(keys.begin(), keys.end(),
                                 [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; });
    keys.erase(duplicate, keys.end());
    if (keys.empty())
        keys_.reset();
    else
        keys_ = std::make_shared<std::vector<Keyframe>>(std::move(keys));
}

}  // namespace engine
