#pragma once
#include <span>
#include <vector>

#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Vector3.hpp"

namespace Tarnwick {

/// Three keyframed curves read together as a 3-vector; x holds the key times for all three.
class CurveCombiner3D {
public:
    struct Frame {
        engine::Vector3 value;
        float time = 0;
    };

    engine::WrapMode PreWrapMode() const { return x.preWrapMode; }
    engine::WrapMode PostWrapMode() const { return x.postWrapMode; }
    void SetPreWrapMode(engine::WrapMode mode) { x.preWrapMode = y.preWrapMode = z.preWrapMode = mode; }
    void SetPostWrapMode(engine::WrapMode mode) { x.postWrapMode = y.postWrapMode = z.postWrapMode = mode; }
    float Duration() const { return x.length() == 0 ? 0 : x.keys().back().time; }
    float Distance() const { return 1; }
    int Length() const { return x.length(); }
    std::vector<Frame> Keys() const;
    Frame GetFrame(int index) const;
    /// Keys with flat tangents.
    void Add(engine::Vector3 sample, float atTime);
    engine::Vector3 Evaluate(float t) const { return {x.evaluate(t), y.evaluate(t), z.evaluate(t)}; }
    void Evaluate(float t, engine::Vector3& result) const { result = Evaluate(t); }
    void SmoothTangent(int keyIndex, float weight);
    void SmoothAllTangents(float weight);
    static void SmoothCurve(engine::AnimationCurve& curve, float weight);
    /// Drops every key timeLimit or more older than the newest.
    void LimitByTime(float timeLimit);
    /// The largest index whose key lies at least t before the last key; 0 when none does.
    static int GetFrameIndexAtTime(std::span<const engine::Keyframe> k, float t);

    engine::AnimationCurve x, y, z;
};

}  // namespace Tarnwick
