/*
 * Stores 3-D samples over time as three parallel curves, adding and trimming keys on all of them
 * together so that one index means the same sample on each axis. Length and times are read from x
 * alone, so y and z must be kept in step with it.
 */
#include "math/curves/CurveCombiner3D.hpp"

namespace Tarnwick {

std::vector<CurveCombiner3D::Frame> CurveCombiner3D::Keys() const {
    std::vector<Frame> frames;
    for (int i = 0; i < Length(); ++i) frames.push_back(GetFrame(i));
    return frames;
}

// The index must be valid in all three curves.
CurveCombiner3D::Frame CurveCombiner3D::GetFrame(int index) const {
    return {{x[index].value, y[index].value, z[index].value}, x[index].time};
}

void CurveCombiner3D::Add(engine::Vector3 sample, float atTime) {
    x.addKey(engine::Keyframe(atTime, sample.x));
    y.addKey(engine::Keyframe(atTime, sample.y));
    z.addKey(engine::Keyframe(atTime, sample.z));
}

void CurveCombiner3D::SmoothTangent(int keyIndex, float weight) {
    for (engine::AnimationCurve* curve : {&x, &y, &z})
        if (keyIndex >= 0 && keyIndex < curve->length()) curve->smoothTangents(keyIndex, weight);
}

void CurveCombiner3D::SmoothAllTangents(float weight) {
    for (engine::AnimationCurve* curve : {&x, &y, &z}) SmoothCurve(*curve, weight);
}

void CurveCombiner3D::SmoothCurve(engine::AnimationCurve& curve, float weight) {
    for (int i = 0; i < curve.length(); ++i) curve.smoothTangents(i, weight);
}

static void dropLeading(engine::AnimationCurve& curve, int count) {
    std::span<const engine::Keyframe> keys = curve.keys();
    // Capped so that a curve with fewer keys than x is emptied rather than read past its end.
    const std::size_t drop = std::min<std::size_t>(static_cast<std::size_t>(count), keys.size());
    curve.setKeys({keys.begin() + static_cast<std::ptrdiff_t>(drop), keys.end()});
}

void CurveCombiner3D::LimitByTime(float timeLimit) {
    if (x.length() == 0) return;
    // Ages are measured from the newest key, not from a clock. With a limit of 2 and keys at 0, 1,
    // 2.5 and 3, the ages are 3, 2, 0.5 and 0, so the first two go.
    const float newest = x.keys().back().time;
    int old = 0;
    while (old < x.length() && newest - x[old].time >= timeLimit) ++old;
    if (old == 0) return;
    for (engine::AnimationCurve* curve : {&x, &y, &z}) dropLeading(*curve, old);
}

// Scans from the end, relying on keys in ascending time. For keys at 0, 1, 2 and 3 and t = 1.5,
// the key at 1 is the first that lies far enough back, giving index 1.
int CurveCombiner3D::GetFrameIndexAtTime(std::span<const engine::Keyframe> k, float t) {
    if (k.empty()) return 0;
    const float last = k.back().time;
    for (std::size_t i = k.size(); i-- > 0;)
        if (last - k[i].time >= t) return static_cast<int>(i);
    return 0;
}

}  // namespace Tarnwick
