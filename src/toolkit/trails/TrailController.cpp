/*
 * Records where an object has been and answers where a follower at some distance behind it
 * belongs. TrailController stores a record for each movement and serves lookups as one pass per
 * frame: BeginSearch, then GetPositionAndRotation with growing distances, then EndSearch, which
 * also trims old records. The pass shares lastSearchIndex and lastSearchDist, so the calls must
 * keep that order. TrailStruct and TrailHistory work apart from this, as linked nodes that can be
 * bent along a curve and a growing ring that reuses them.
 */
#include "toolkit/trails/TrailController.hpp"

#include "engine/scene/GizmoSink.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "math/curves/Curve3D.hpp"
#include "math/gizmos/GizmoExtensions.hpp"

ENGINE_REGISTER(Tarnwick::TrailController);

namespace Tarnwick {

using engine::Quaternion;
using engine::Vector3;

void TrailController::describe(engine::Type<TrailController>& type) {
    type.field<&TrailController::maxTrailLength>("maxTrailLength")
        .field<&TrailController::adjustmentCurve>("adjustmentCurve")
        .field<&TrailController::addCurve>("addCurve");
}

// Records run from oldest to newest, and each holds the distance to the next newer one, known only
// once that one arrives. Points at 0, 2 and 5 on a line hold 2, 3 and 0.
void TrailController::History::Add(const Record& record) {
    if (!records.empty())
        records.back().distanceFromNext = Vector3::distance(records.back().position, record.position);
    records.push_back(record);
}

// Walks back from the newest record and returns the first one lying further back than distance,
// without interpolating. With points at 0, 2 and 5, a distance of 1 gives the point at 2. index
// and dist keep the place for the next call, so distances must not decrease within a pass. Past
// the oldest record the answer is that record, so there must be at least one.
const TrailController::Record& TrailController::History::GetAtDistance(float distance, int& index,
                                                                       float& dist) const {
    for (int i = index; i >= 0; --i) {
        index = i;
        if (distance < dist) return records.at(static_cast<std::size_t>(i) + 1);
        dist += records.at(static_cast<std::size_t>(i)).distanceFromNext;
    }
    return records.front();
}

void TrailController::History::KillAfterDistance(float maxDistance, int index, float dist) {
    int k = index + 1;
    // An empty history makes BeginSearch store an index of -2, which gives -1 here.
    if (k < 0) return;
    for (float a = dist; a < maxDistance;) {
        a += records.at(static_cast<std::size_t>(k)).distanceFromNext;
        // The walk ran out of records before reaching maxDistance, so nothing is old enough to
        // remove.
        if (--k < 0) return;
    }
    if (k > 0) records.erase(records.begin(), records.begin() + k);
}

void TrailController::History::Draw() const {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!sink) return;
    for (std::size_t i = 1; i < records.size(); ++i)
        sink->drawLine(records[i - 1].position, records[i].position);
}

void TrailController::Add(Vector3 position, Vector3, Quaternion rotation) {
    // Standing still adds nothing, which keeps zero-length steps out of the history; turning on
    // the spot is therefore not recorded either.
    if ((position - lastPos).sqrMagnitude() > 0) history.Add({position, rotation, 0});
    lastPos = position;
}

void TrailController::BeginSearch() {
    lastSearchDist = 0;
    lastSearchIndex = history.Count() - 2;
}

void TrailController::GetPositionAndRotation(const engine::Transform& t, float distance, Vector3& position,
                                             Quaternion& rotation) {
    const Record& record = history.GetAtDistance(distance, lastSearchIndex, lastSearchDist);
    position = record.position;
    if (addCurve && adjustmentCurve) {
        // Normalising leaves the curve to set the direction of the bend, while curveScale sets its
        // size on each axis.
        const Vector3 bend =
            t.inverseTransformDirection(adjustmentCurve->GetVector3AtTime(distance)).normalized();
        position += Vector3::scale(bend, adjustmentCurve->curveScale);
    }
    rotation = record.rotation * transform().rotation();
}

void TrailController::EndSearch() {
    history.KillAfterDistance(maxTrailLength, lastSearchIndex, lastSearchDist);
}

TrailStruct::TrailStruct(Vector3 p, Vector3 d, Quaternion r) { Init(p, d, r); }

// Resets every link, length and flag because TrailHistory reuses nodes, and a leftover
// pointToTrailStruct would tie the new point to an old chain.
void TrailStruct::Init(Vector3 p, Vector3 d, Quaternion r) {
    curvePosition = adjustedCurvePosition = adjustedCurveDirection = averagePosition = averageDirection =
        ZERO;
    averageRotation = Quaternion::identity();
    pointToTrailStruct = nullptr;
    runningLength = totalLength = worldDistanceLength = 0;
    parameticLength = 0;
    hasAveragePosition = hasAverageDirection = hasAverageRotation = false;
    position = p, direction = d, rotation = r;
}

void TrailStruct::Clear() { Init(ZERO, ZERO, Quaternion::identity()); }

void TrailStruct::SetChain(TrailStruct* ms) {
    direction = position - ms->position;
    pointToTrailStruct = ms;
    worldDistanceLength = direction.magnitude();
}

// Running 2.5 out of a total of 10 gives 0.25. total must not be zero.
void TrailStruct::SetParametricLength(float running, float total) {
    runningLength = running, totalLength = total;
    parameticLength = static_cast<double>(running / total);
}

// Needs SetChain for the direction and SetParametricLength for runningLength beforehand. The
// linked node should be adjusted first, since the new rotation looks at its adjustedCurvePosition,
// which is zero after Init.
void TrailStruct::AdjustPositionForCurve(Curve3D& curve) {
    if (!pointToTrailStruct) return;
    const Vector3 v = curve.GetVector3AtTime(runningLength);
    // Dropping z keeps the offset across the direction of the chain, so a node is not shifted
    // along it.
    curvePosition = {v.x, v.y, 0};
    adjustedCurvePosition = position + Quaternion::lookRotation(direction, Vector3::up()) * curvePosition;
    RecalculateRotation();
}

void TrailStruct::RecalculateRotation() {
    if (!pointToTrailStruct) return;
    tempLookVector = (pointToTrailStruct->adjustedCurvePosition - adjustedCurvePosition).normalized();
    rotation = Quaternion::lookRotation(tempLookVector, UP);
}

// Index 0 is the oldest node. With capacity 4 and startIndex 3, index 2 lands in slot 1. The index
// is not compared with size.
TrailStruct& TrailHistory::operator[](int index) {
    return *history.at(static_cast<std::size_t>((startIndex + index) % capacity));
}

void TrailHistory::Add(Vector3 position, Vector3 direction, Quaternion rotation) {
    if (size == capacity) {
        const bool inside = static_cast<std::size_t>(nextIndex) < history.size();
        // A full ring grows by one at the seam between newest and oldest, which keeps the order.
        // With four nodes and both indices at 2, the new node takes slot 2 and both indices become
        // 3. The nodes are held by pointer, so links between them survive the shift.
        history.insert(history.begin() + nextIndex,
                       std::make_unique<TrailStruct>(position, direction, rotation));
        // The nodes from the oldest on moved up a place with the insertion.
        if (inside && size > 0) ++startIndex;
        ++nextIndex, ++size;
        capacity = static_cast<int>(history.size());
        return;
    }
    history[static_cast<std::size_t>(nextIndex)]->Init(position, direction, rotation);
    ++size;
    if (++nextIndex >= capacity) nextIndex = 0;
}

void TrailHistory::Remove() {
    if (size == 0) return;
    // Clears the oldest node but keeps it allocated, so that a later Add can reuse the slot.
    history[static_cast<std::size_t>(startIndex)]->Clear();
    --size;
    if (++startIndex >= capacity) startIndex = 0;
    // Growing at the end leaves nextIndex equal to capacity, which is no valid slot. After three
    // additions to an empty ring it is 3; once a node is removed, the next Add reuses a slot and
    // must start from 0.
    if (nextIndex >= capacity) nextIndex = 0;
}

}  // namespace Tarnwick
