#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Vector3.hpp"

/// A smooth curve over time 0..1 through a list of transforms (or the object's descendants),
/// closed into a loop when asked, fitted again in every frame in which one of them moved.
class Curve3DTransform : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> positions;  // their transforms carry the curve
    bool useChildren = false;
    bool sortAlphabetical = false;
    bool loop = false;
    float tangent = 1;  // the smoothing weight of every key
    bool drawGizmos = false;

    std::vector<engine::Vector3> cachePositions;
    engine::AnimationCurve x, y, z;
    std::vector<engine::Keyframe> xKeys, yKeys, zKeys;
    bool dirty = true;
    bool wasDirty = true;  // a transform moved in the latest frame: readers sample again

    static void describe(engine::Type<Curve3DTransform>& type);
    void start() override;
    void update() override;
    void onDrawGizmos() override;

    engine::Vector3 GetVector3AtTime(float t) const { return {x.evaluate(t), y.evaluate(t), z.evaluate(t)}; }
    /// subdiv + 1 points from time 0 to 1.
    std::vector<engine::Vector3> GetVector3List(int subdiv) const;
    bool UpdateCachePositions();
    /// Takes new transforms for the keys built at start; extra ones are left out of the keys.
    void UpdateTransforms(std::vector<engine::Ref<engine::SceneObject>> p);
    void Draw(int subdiv) const;

private:
    void BuildKeys();
    void RefreshKeyValues();
    void RebuildCurves();
    bool wrapped_ = false;  // the key lists carry a wrap key at each end
};
