#pragma once
#include <span>
#include <vector>

#include "engine/values/AnimationCurve.hpp"

namespace Tarnwick {

/// One keyframed curve that may drift along time and flip its sign.
class CurveStructure {
public:
    CurveStructure() = default;
    explicit CurveStructure(engine::WrapMode mode) : wrapMode(mode) {
        curve.preWrapMode = curve.postWrapMode = mode;
    }

    float Evaluate(float t) const { return invert ? -curve.evaluate(t) : curve.evaluate(t); }
    /// A key with smooth tangents.
    void Add(float sample, float t) { curve.addKey(t, sample); }
    /// Applies the wrap mode and moves every key by animationSpeed x deltaTime.
    void Update(float deltaTime);

    engine::AnimationCurve curve;
    float animationSpeed = 0;  // time units per second
    bool invert = false;
    engine::WrapMode wrapMode = engine::WrapMode::pingPong;
};

/// Several curves combined into one value by product, sum or blend.
class CurveCombiner {
public:
    CurveCombiner() = default;
    CurveCombiner(int numCurves, engine::WrapMode wrapMode) : curves(numCurves, CurveStructure(wrapMode)) {}

    /// 0 without curves.
    float EvaluateMultipy(float t) const;
    float EvaluateAddition(float t) const;
    /// Between the first two curves, the blend held to 0..1; a missing curve counts as 0.
    float EvaluateLerped(float t, float lerp) const;
    void Sample(float t, std::span<float> samples) const;
    void Add(std::span<const float> samples, float t);
    void Update(float deltaTime);

    std::vector<CurveStructure> curves;
};

}  // namespace Tarnwick
