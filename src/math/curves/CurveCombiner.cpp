/*
 * Evaluates a set of keyframed curves at one time and merges the results by product, sum or blend,
 * and shifts the keys of those that drift. Samples and curves are paired by index, and surplus
 * entries on either side are skipped.
 */
#include "math/curves/CurveCombiner.hpp"

#include <algorithm>

#include "engine/values/Mathf.hpp"

namespace Tarnwick {

void CurveStructure::Update(float deltaTime) {
    // Copied before the speed check, so a changed wrapMode also reaches curves that stand still.
    curve.preWrapMode = curve.postWrapMode = wrapMode;
    if (animationSpeed == 0) return;
    for (int i = 0; i < curve.length(); ++i) {
        engine::Keyframe key = curve.keys()[static_cast<std::size_t>(i)];
        key.time += animationSpeed * deltaTime;
        curve.moveKey(i, key);
    }
}

float CurveCombiner::EvaluateMultipy(float t) const {
    // An empty product would otherwise come out as 1.
    if (curves.empty()) return 0;
    float product = 1;
    for (const CurveStructure& c : curves) product *= c.Evaluate(t);
    return product;
}

float CurveCombiner::EvaluateAddition(float t) const {
    float sum = 0;
    for (const CurveStructure& c : curves) sum += c.Evaluate(t);
    return sum;
}

float CurveCombiner::EvaluateLerped(float t, float lerp) const {
    const float a = curves.size() > 0 ? curves[0].Evaluate(t) : 0;
    const float b = curves.size() > 1 ? curves[1].Evaluate(t) : 0;
    // Values 2 and 6 with a blend of 0.25 give 3.
    return a + (b - a) * engine::mathf::clamp01(lerp);
}

void CurveCombiner::Sample(float t, std::span<float> samples) const {
    // Entries beyond the number of curves keep the values the caller put there.
    for (std::size_t i = 0; i < samples.size() && i < curves.size(); ++i) samples[i] = curves[i].Evaluate(t);
}

void CurveCombiner::Add(std::span<const float> samples, float t) {
    for (std::size_t i = 0; i < samples.size() && i < curves.size(); ++i) curves[i].Add(samples[i], t);
}

void CurveCombiner::Update(float deltaTime) {
    for (CurveStructure& c : curves) c.Update(deltaTime);
}

}  // namespace Tarnwick
