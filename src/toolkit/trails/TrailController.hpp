#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class Transform;
}

namespace Tarnwick {

class Curve3D;

/// The recent path of a moving head, kept as poses so that followers can be placed at a path
/// distance behind it. Each frame the owner adds the head's pose, looks up poses at growing
/// distances between BeginSearch and EndSearch, and EndSearch drops what lies beyond the length.
class TrailController : public engine::Component {
public:
    struct Record {
        engine::Vector3 position;
        engine::Quaternion rotation;
        float distanceFromNext = 0;  // to the next newer record; 0 for the newest
    };
    /// Records oldest first.
    class History {
    public:
        void Add(const Record& record);
        /// The newest record further back along the path than `distance`, or the oldest; continues
        /// from the search state it is given. The history must not be empty.
        const Record& GetAtDistance(float distance, int& index, float& dist) const;
        /// Drops the records beyond `maxDistance` from the search position, less the first beyond.
        void KillAfterDistance(float maxDistance, int index, float dist);
        int Count() const { return static_cast<int>(records.size()); }
        void Draw() const;

        std::vector<Record> records;
    };

    float maxTrailLength = 2;  // world units
    engine::Ref<Curve3D> adjustmentCurve;
    bool addCurve = true;
    History history;
    engine::Vector3 lastPos{0, 0, 0};
    float lastSearchDist = 0;
    int lastSearchIndex = 0;

    static void describe(engine::Type<TrailController>& type);

    /// Records the pose when the head moved at all.
    void Add(engine::Vector3 position, engine::Vector3 direction, engine::Quaternion rotation);
    void BeginSearch();
    /// The pose `distance` behind the newest record; `t` is the follower, whose frame turns the
    /// adjustment curve. The trail must hold a record.
    void GetPositionAndRotation(const engine::Transform& t, float distance, engine::Vector3& position,
                                engine::Quaternion& rotation);
    void EndSearch();
};

/// One sample of a ring-buffered trail, which can be chained to the sample before it, carry a
/// parametric length and be bent by a curve.
class TrailStruct {
public:
    TrailStruct(engine::Vector3 p, engine::Vector3 d, engine::Quaternion r);
    void Init(engine::Vector3 p, engine::Vector3 d, engine::Quaternion r);
    void Clear();
    void SetChain(TrailStruct* ms);
    void RecalculateRotation();
    void SetParametricLength(float running, float total);
    void AdjustPositionForCurve(Curve3D& curve);
    double ParametricLength() const { return parameticLength; }
    engine::Quaternion Rotation() const { return rotation; }
    void SetAveragePosition(engine::Vector3 p) { averagePosition = p, hasAveragePosition = true; }
    void SetAverageDirection(engine::Vector3 d) { averageDirection = d, hasAverageDirection = true; }
    void SetAverageRotation(engine::Quaternion r) { averageRotation = r, hasAverageRotation = true; }

    engine::Vector3 position, direction;
    engine::Quaternion rotation;
    engine::Vector3 curvePosition, adjustedCurvePosition, adjustedCurveDirection, averagePosition,
        averageDirection;
    engine::Quaternion averageRotation;
    float worldDistanceLength = 0, runningLength = 0, totalLength = 0;
    double parameticLength = 0;
    bool hasAveragePosition = false, hasAverageDirection = false, hasAverageRotation = false;
    TrailStruct* pointToTrailStruct = nullptr;
    engine::Vector3 UP{0, 1, 0}, ZERO{0, 0, 0}, ONE{1, 1, 1};
    engine::Vector3 tempLookVector;
};

/// A ring of reusable trail samples, oldest first.
class TrailHistory {
public:
    int Count() const { return size; }
    /// The sample `index` places after the oldest. The ring must hold it.
    TrailStruct& operator[](int index);
    void Add(engine::Vector3 position, engine::Vector3 direction, engine::Quaternion rotation);
    /// Frees the oldest sample for reuse; nothing on an empty ring.
    void Remove();

    std::vector<std::unique_ptr<TrailStruct>> history;  // nodes keep their place in memory
    int startIndex = 0, nextIndex = 0, size = 0, capacity = 0;
};

}  // namespace Tarnwick
