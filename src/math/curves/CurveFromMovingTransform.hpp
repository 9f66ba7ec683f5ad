#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/Vector3.hpp"
#include "math/curves/CurveCombiner3D.hpp"

/// Records the recent path of its object as a curve over a window of time and samples it into a
/// polyline, newest first.
class CurveFromMovingTransform : public engine::Component {
public:
    Tarnwick::CurveCombiner3D curve;
    float totalTime = 5;  // seconds
    std::int32_t samples = 20;
    std::vector<engine::Vector3> points;
    bool trackPositions = true;
    bool drawGizmos = true;

    static void describe(engine::Type<CurveFromMovingTransform>& type);
    void start() override { Reset(); }
    void update() override;
    void onDrawGizmos() override;

    void TrackPositions(bool track);
    void Reset() { curve = {}; }
    void UpdatePoints();
};
