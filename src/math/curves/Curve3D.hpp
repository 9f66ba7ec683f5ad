#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/Vector3.hpp"
#include "math/curves/CurveCombiner.hpp"

namespace Tarnwick {

/// A 3-D curve from one combiner per axis, scaled per axis, with a polyline of samples kept fresh
/// every frame.
class Curve3D : public engine::Component {
public:
    CurveCombiner x, y, z;
    std::int32_t points = 50;      // cached samples
    float lerpXCurveValue = 0.5f;  // the blend of the first two x curves in the hacked form
    engine::Vector3 curveScale{1, 1, 1};
    std::vector<engine::Vector3> cachedPoints;
    engine::Vector3 cacheValue;
    bool drawGizmos = true;

    static void describe(engine::Type<Curve3D>& type);
    void update() override;
    void onDrawGizmos() override;

    /// Each axis the product of its curves; also kept in cacheValue.
    engine::Vector3 GetVector3AtTime(float t);
    /// The same with x blended between its first two curves.
    engine::Vector3 GetVector3AtTimeHacked(float t);
    void ResetCachePoints();
};

}  // namespace Tarnwick
