#pragma once
#include <array>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Bounds.hpp"
#include "engine/values/Vector3.hpp"

namespace Tarnwick {

class FlockingAgent;
class VVBounds;

/// The shared tuning of a flock.
struct FlockSettings {
    float maxForce = 0.2f;  // length limit of every steering force
    float maxForceRange = 0.05f;
    float maxSpeed = 5;
    float maxSpeedRandomRange = 0.2f;
    float minSpeed = 3;
    float stayWithinBoundsWeight = 10;
    float nearbyDistance = 1.85f;
    float alignmentWeight = 0.5f;
    float cohesionWeight = 0.5f;
    float separationWeight = 1.5f;
    float desiredSeparation = 0.5f;
    float desiredSeparationRange = 0.15f;
    float seekTargetWeight = 1;
    float fleeMaxSpeed = 6;
    float fleeTargetWeight = 15;
    float fleeDistance = 3;  // measured on the x-z plane
    float maxFleeTime = 10;  // seconds
    float fleeExhaustionTime = 10;

    static void describe(engine::Type<FlockSettings>& type);
};

/// Owns a flock's tuning, the squared distances between its agents, the points it seeks and flees,
/// the volumes it avoids and the box it stays in.
class FlockingGroup : public engine::Component {
public:
    FlockSettings flockSettings;
    std::vector<engine::Ref<engine::SceneObject>> flockingTargets;
    std::vector<engine::Vector3> flockingTargetsVectors;
    std::vector<engine::Ref<engine::SceneObject>> fleeTargets;
    std::vector<engine::Ref<VVBounds>> flockColliders;
    engine::Ref<VVBounds> flockBounds;
    bool lockX = false, lockY = true, lockZ = false;
    std::vector<engine::Ref<FlockingAgent>> agents;
    int NumberInFlock = 0;
    bool distancesAreDirty = true;
    std::vector<engine::Ref<engine::SceneObject>> flockTemplates;
    int currentSpawnCount = 0;

    static constexpr int MaxAgents = 1000;

    static void describe(engine::Type<FlockingGroup>& type);
    void start() override;
    void update() override { CalculateDistances(); }
    void lateUpdate() override { distancesAreDirty = true; }

    const std::vector<engine::Ref<FlockingAgent>>& Agents() const { return agents; }
    int CachedCount() const { return NumberInFlock; }
    std::vector<engine::Ref<engine::SceneObject>>& FleeTargets() { return fleeTargets; }
    /// False when the flock is full.
    bool AddAgent(FlockingAgent& agent);
    FlockSettings CreateFlockSettings(bool bakeRandomRangeIntoMaxs) const;
    void CopyFlockSettings(FlockSettings& destination, bool bakeRandomRangeIntoMaxs) const;
    void SetFlockSettings(const FlockSettings& target);
    void SetFlockCount(int setCount);
    engine::Routine AddToFlock(int count);
    engine::Routine RemoveFromFlock(int count);
    void CacheFlockTargets();
    /// The nearest target ahead, or the origin, jittered within a radius of 2.
    engine::Vector3 GetNearestFlockingTarget(engine::Vector3 toLocation,
                                             engine::Vector3 currentDirection) const;
    void CalculateDistances();
};

/// One boid: steers and moves itself once a frame from its group's forces.
class FlockingAgent : public engine::Component {
public:
    float smoothDampTime = 0.5f;
    engine::Vector3 pos, velocity, acceleration;
    engine::Transform* mTransform = nullptr;
    engine::Vector3 smoothedPosition, smoothedVelocity;
    std::array<float, FlockingGroup::MaxAgents> cachedFlockAgentDistances{};
    engine::Ref<FlockingGroup> flock;
    FlockSettings flockSettings;
    bool shouldFlee = false;
    float fleeTimer = 0;
    float fleeExhaustionTimeRemaining = 0;
    int index = -1;  // its place in the group's list and in every distance table

    static void describe(engine::Type<FlockingAgent>& type);
    void start() override;
    void update() override;
    void lateUpdate() override;

    engine::Vector3 Location() const { return pos; }
    void Location(engine::Vector3 value);
    engine::Vector3 SmoothedPosition() const { return smoothedPosition; }
    void UpdateSettings();
    void UpdateFlocking();
    void ApplyMovement();
    engine::Vector3 Seek(engine::Vector3 target) const;
    engine::Vector3 SeekTarget(engine::Vector3 target) const { return Seek(target); }
    engine::Vector3 Separate(const std::vector<engine::Ref<FlockingAgent>>& agents) const;
    engine::Vector3 Align(const std::vector<engine::Ref<FlockingAgent>>& agents) const;
    engine::Vector3 Cohesion(const std::vector<engine::Ref<FlockingAgent>>& agents) const;
    engine::Vector3 Flee(const std::vector<engine::Ref<engine::SceneObject>>& targets, bool& flee) const;
    engine::Vector3 StayWithinBounds(const engine::Bounds& box) const;
    engine::Vector3 AvoidColliders(const std::vector<engine::Ref<VVBounds>>& volumes) const;
    void SetSqDistance(int agentIndex, float sqDist);
    float SqDistanceToAgent(int agentIndex) const;
    /// Destroys the spawned instance above the agent.
    void LeaveFlock();

private:
    template <class Each>
    int Neighbours(const std::vector<engine::Ref<FlockingAgent>>& agents, int count, float radius,
                   Each each) const;
};

/// Puts a body on an agent's smoothed position, turned along its path.
class FlockingSeeker : public engine::Component {
public:
    engine::Ref<engine::SceneObject> seekTarget;
    engine::Ref<FlockingAgent> agent;
    engine::Transform* mTransform = nullptr;

    static void describe(engine::Type<FlockingSeeker>& type);
    void start() override;
    void update() override;
};

}  // namespace Tarnwick
