#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// A smooth path through its child markers, parameterised by distance so that a follower at a
/// constant speed moves at a constant speed on screen. Its length is 0 until it is first fitted.
class SplinePath : public engine::Component {
public:
    std::vector<engine::Vector3> originalPoints;
    std::vector<engine::Vector3> widthAdjustedPoints;
    std::vector<engine::Vector3> smoothedPoints;
    bool firstRun = true;
    float smoothNess = 0;
    int samples = 100;
    engine::Vector3 pos;
    engine::AnimationCurve xCurve, yCurve, zCurve;
    engine::AnimationCurve resultantXCurve, resultantYCurve, resultantZCurve;
    float curveLength = 0;

    static void describe(engine::Type<SplinePath>& type);

    /// Stretches the authored shape by the factors (x by width, z by height) and samples it.
    void generateSpline(float widthFactor, float heightFactor);
    /// On the play plane, whatever the markers' heights.
    engine::Vector3 pointOnCurveAtDistance(float distance) const;
    engine::Vector3 pointOnCurveAtLerp(float lerp) const {
        return pointOnCurveAtDistance(curveLength * lerp);
    }
    void placeOnCurve(engine::Transform& item, float lerp) const;
    engine::Vector3 startOfCurve() const { return pointOnCurveAtDistance(0); }
    std::string keypointString();

    void cachePoints();
    void LoadCurve();
    void SmoothCurve();

private:
    const std::vector<engine::Vector3>& fittedPoints() const;
    void parameteriseByDistance();
};

}  // namespace zorbly
