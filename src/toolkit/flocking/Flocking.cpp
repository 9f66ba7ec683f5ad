/*
 * Moves agents as a flock: each frame an agent in a group sums steering rules into an
 * acceleration, turns it into a velocity and steps its position. The group holds what the agents
 * share, including the settings, the targets and the list whose order gives agents their index.
 * Neighbour rules look up squared distances by that index in a cache each agent has, which
 * CalculateDistances fills for all pairs when marked dirty. An agent joins a group found among its
 * parents and copies the group's settings at every update. The group grows or shrinks by one agent
 * a frame, and a seeker can trail an agent's smoothed position.
 */
#include "toolkit/flocking/Flocking.hpp"

#include <cmath>
#include <string>

#include "engine/scene/Routine.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "math/bounds/VVBounds.hpp"
#include "math/random/VVRandom.hpp"
#include "math/vectors/Vector3Extensions.hpp"

ENGINE_REGISTER(Tarnwick::FlockingGroup);
ENGINE_REGISTER(Tarnwick::FlockingAgent);
ENGINE_REGISTER(Tarnwick::FlockingSeeker);

namespace Tarnwick {

using engine::Vector3;

void FlockSettings::describe(engine::Type<FlockSettings>& type) {
    type.field<&FlockSettings::maxForce>("maxForce")
        .field<&FlockSettings::maxForceRange>("maxForceRange")
        .field<&FlockSettings::maxSpeed>("maxSpeed")
        .field<&FlockSettings::maxSpeedRandomRange>("maxSpeedRandomRange")
        .field<&FlockSettings::minSpeed>("minSpeed")
        .field<&FlockSettings::stayWithinBoundsWeight>("stayWithinBoundsWeight")
        .field<&FlockSettings::nearbyDistance>("nearbyDistance")
        .field<&FlockSettings::alignmentWeight>("alignmentWeight")
        .field<&FlockSettings::cohesionWeight>("cohesionWeight")
        .field<&FlockSettings::separationWeight>("separationWeight")
        .field<&FlockSettings::desiredSeparation>("desiredSeparation")
        .field<&FlockSettings::desiredSeparationRange>("desiredSeparationRange")
        .field<&FlockSettings::seekTargetWeight>("seekTargetWeight")
        .field<&FlockSettings::fleeMaxSpeed>("fleeMaxSpeed")
        .field<&FlockSettings::fleeTargetWeight>("fleeTargetWeight")
        .field<&FlockSettings::fleeDistance>("fleeDistance")
        .field<&FlockSettings::maxFleeTime>("maxFleeTime")
        .field<&FlockSettings::fleeExhaustionTime>("fleeExhaustionTime");
}

namespace {
// Removes movement along the locked axes; locking y, for example, keeps a flock at its height. It
// is applied to velocities, so an agent keeps the coordinate it started with on a locked axis.
Vector3 locked(Vector3 v, const FlockingGroup& group) {
    if (group.lockX) v.x = 0;
    if (group.lockY) v.y = 0;
    if (group.lockZ) v.z = 0;
    return v;
}
}  // namespace

void FlockingGroup::describe(engine::Type<FlockingGroup>& type) {
    type.field<&FlockingGroup::flockSettings>("flockSettings")
        .field<&FlockingGroup::flockingTargets>("flockingTargets")
        .field<&FlockingGroup::fleeTargets>("fleeTargets")
        .field<&FlockingGroup::flockColliders>("flockColliders")
        .field<&FlockingGroup::flockBounds>("flockBounds", engine::required)
        .field<&FlockingGroup::lockX>("lockX")
        .field<&FlockingGroup::lockY>("lockY")
        .field<&FlockingGroup::lockZ>("lockZ")
        .field<&FlockingGroup::flockTemplates>("flockTemplates")
        .operation<&FlockingGroup::CacheFlockTargets>("CacheFlockTargets")
        .operation<&FlockingGroup::SetFlockCount>("SetFlockCount");
}

void FlockingGroup::start() {
    engine::Ref<FlockingGroup> self = this;
    // The callback holds a Ref and tests it, because a notification may arrive after the group is
    // gone. The notification name has to match the sender's letter for letter.
    NotificationServer::instance().addObserver(objectRef(), "RecachFlockTargetNotification", [self] {
        if (self) self->CacheFlockTargets();
    });
    CacheFlockTargets();
}

// The index is the agent's place in the list and also its slot in every other agent's distance
// cache, so the list must not be reordered. A full group refuses the agent and leaves it
// unchanged.
bool FlockingGroup::AddAgent(FlockingAgent& agent) {
    if (agents.size() >= MaxAgents) return false;
    agent.index = static_cast<int>(agents.size());
    agents.push_back(&agent);
    NumberInFlock = static_cast<int>(agents.size());
    return true;
}

FlockSettings FlockingGroup::CreateFlockSettings(bool bakeRandomRangeIntoMaxs) const {
    FlockSettings s;
    if (!bakeRandomRangeIntoMaxs) return s;
    s.maxForce += VVRandom::Range(-s.maxForceRange, s.maxForceRange);
    s.desiredSeparation += VVRandom::Range(-s.desiredSeparationRange, s.desiredSeparationRange);
    s.maxSpeed += VVRandom::Range(-s.maxSpeedRandomRange, s.maxSpeedRandomRange);
    return s;
}

// Copies everything, then replaces three limits with a value rolled around the group's own:
// maxForce 2 with range 0.5 and a roll of -0.4 gives 1.8. The rolls are new at each call, and
// agents call this every update, so their limits keep varying. The group's settings stay
// untouched.
void FlockingGroup::CopyFlockSettings(FlockSettings& destination, bool bakeRandomRangeIntoMaxs) const {
    destination = flockSettings;
    if (!bakeRandomRangeIntoMaxs) return;
    const float r1 = VVRandom::RangeClampedMinusOneToOne();
    const float r2 = VVRandom::RangeClampedMinusOneToOne();
    const float r3 = VVRandom::RangeClampedMinusOneToOne();
    destination.maxForce = flockSettings.maxForce + r1 * flockSettings.maxForceRange;
    destination.desiredSeparation =
        flockSettings.desiredSeparation + r2 * flockSettings.desiredSeparationRange;
    destination.maxSpeed = flockSettings.maxSpeed + r3 * flockSettings.maxSpeedRandomRange;
}

// Agents whose object is gone leave an empty entry in the list, hence the test.
void FlockingGroup::SetFlockSettings(const FlockSettings& target) {
    flockSettings = target;
    for (auto& agent : agents)
        if (agent) agent->UpdateSettings();
}

void FlockingGroup::SetFlockCount(int setCount) {
    // Ends a change still in progress, or the old routine and the new one would work on the list
    // together.
    stopAllRoutines();
    // The distance to the wanted count, whichever way it lies: 30 agents and a setCount of 12 give
    // 18 removals. An equal count starts a removal of 0, which changes nothing.
    const int change = std::abs(static_cast<int>(agents.size()) - setCount);
    if (NumberInFlock < setCount)
        startRoutine(AddToFlock(change));
    else
        startRoutine(RemoveFromFlock(change));
}

engine::Routine FlockingGroup::AddToFlock(int count) {
    VDebug::Log("Adding to flock");
    currentSpawnCount = 0;
    // Makes one object a frame to spread the cost, the first without waiting. An empty template
    // list ends the loop before it is indexed.
    for (int i = 0; i < count && !flockTemplates.empty(); ++i) {
        if (i > 0) co_await engine::nextFrame();
        // Made as a child of the group, because an agent finds its flock by walking up its
        // parents. The agent enters the list in its own start, not here.
        engine::SceneObject& made =
            world().instantiate(*flockTemplates[static_cast<std::size_t>(currentSpawnCount)], &transform());
        // A point of the box, taken as a place under the group.
        made.transform().setLocalPosition(flockBounds->GetRandomPoint());
        // Takes the templates in turn: three of them give 0, 1, 2, 0 and so on, starting from 0 at
        // each call.
        currentSpawnCount = (currentSpawnCount + 1) % static_cast<int>(flockTemplates.size());
    }
}

engine::Routine FlockingGroup::RemoveFromFlock(int count) {
    VDebug::Log("Removing from flock " + std::to_string(count) + " There are " +
                std::to_string(agents.size()));
    // Removes from the back, so the remaining agents keep their places and their indices stay
    // right. The empty test also covers a count larger than the flock.
    for (int i = 0; i < count && !agents.empty(); ++i) {
        if (i > 0) co_await engine::nextFrame();
        if (agents.back()) agents.back()->LeaveFlock();
        agents.pop_back();
        NumberInFlock = static_cast<int>(agents.size());
    }
}

void FlockingGroup::CacheFlockTargets() {
    // The cache follows the list: targets added or dropped since the last caching count too.
    flockingTargetsVectors.resize(flockingTargets.size());
    // Stores positions, not references: a target that moves is sought at its old place until the
    // next caching.
    for (std::size_t i = 0; i < flockingTargets.size(); ++i)
        if (flockingTargets[i]) flockingTargetsVectors[i] = flockingTargets[i]->transform().position();
}

// Picks the closest cached target that is not behind the given direction, comparing squared
// distances to avoid the roots. With no such target, nearest stays zero and the result lies around
// the world origin. The random offset keeps agents from all steering to one exact point.
Vector3 FlockingGroup::GetNearestFlockingTarget(Vector3 toLocation, Vector3 currentDirection) const {
    float best = std::numeric_limits<float>::max();
    Vector3 nearest{};
    for (Vector3 target : flockingTargetsVectors) {
        if (Vector3::dot(target - toLocation, currentDirection) < 0) continue;
        const float d = (target - toLocation).sqrMagnitude();
        if (d < best) best = d, nearest = target;
    }
    return nearest + VVRandom::InUnitSphere() * 2.0f;
}

void FlockingGroup::CalculateDistances() {
    if (!distancesAreDirty) return;
    distancesAreDirty = false;
    // Visits each pair once and writes the result to both sides: 4 agents take 10 passes instead
    // of 16. Starting j at i also stores 0 for the agent itself, which is how Neighbours leaves it
    // out.
    for (std::size_t i = 0; i < agents.size(); ++i)
        for (std::size_t j = i; j < agents.size(); ++j) {
            if (!agents[i] || !agents[j]) continue;
            const float d = (agents[i]->pos - agents[j]->pos).sqrMagnitude();
            agents[i]->SetSqDistance(static_cast<int>(j), d);
            agents[j]->SetSqDistance(static_cast<int>(i), d);
        }
}

void FlockingAgent::describe(engine::Type<FlockingAgent>& type) {
    type.field<&FlockingAgent::smoothDampTime>("smoothDampTime");
}

void FlockingAgent::start() {
    // Squared distances, so until the first calculation every agent seems about 3.16 away: a
    // radius of 3 finds no neighbours, a radius of 4 finds them all.
    cachedFlockAgentDistances.fill(10);
    mTransform = &transform();
    smoothedPosition = transform().position();
    // Begins at the parent, so a group on the agent's own object is not considered. The nearest
    // group decides: if it is full, the search does not go on to one further up.
    for (engine::Transform* t = transform().parent(); t; t = t->parent())
        if (auto* group = t->sceneObject().getComponent<FlockingGroup>()) {
            if (group->AddAgent(*this)) flock = group;
            break;
        }
    // An agent without a group, or beyond a full one, stays where it is.
    if (!flock) return;
    flockSettings = flock->CreateFlockSettings(true);
    velocity = locked(VVRandom::OnUnitSphere(), *flock);
}

void FlockingAgent::update() {
    if (!flock) return;
    UpdateSettings();
    // Read before steering, since the rules and the movement step all work from pos.
    pos = transform().position();
    UpdateFlocking();
    ApplyMovement();
}

// Picks up the place reached in this frame, so that other agents read a current pos in the next
// one.
void FlockingAgent::lateUpdate() { pos = transform().position(); }

void FlockingAgent::Location(Vector3 value) { transform().setPosition(value); }

void FlockingAgent::UpdateSettings() {
    if (flock) flock->CopyFlockSettings(flockSettings, true);
}

void FlockingAgent::UpdateFlocking() {
    const FlockSettings& s = flockSettings;
    const float dt = world().deltaTime();
    shouldFlee = false;
    // An exhausted agent does not look for threats at all, so shouldFlee stays false and it flocks
    // as usual while it recovers.
    const Vector3 flee = fleeExhaustionTimeRemaining > 0 ? Vector3{} : Flee(flock->fleeTargets, shouldFlee);
    if (shouldFlee) {
        fleeTimer += dt;
        // With maxFleeTime 3 and fleeExhaustionTime 5, an agent under lasting threat flees for 3
        // seconds, then ignores it for 5. The frame that reaches the limit still flees.
        if (fleeTimer >= s.maxFleeTime) fleeTimer = 0, fleeExhaustionTimeRemaining = s.fleeExhaustionTime;
        acceleration = (acceleration + flee * s.fleeTargetWeight).normalized() * s.maxForce;
        // Fleeing replaces all the flocking rules for this frame. The timers below are skipped
        // too, so they run down only while the agent is not fleeing.
        return;
    }
    fleeTimer = std::max(0.0f, fleeTimer - dt);
    fleeExhaustionTimeRemaining = std::max(0.0f, fleeExhaustionTimeRemaining - dt);
    const Vector3 separation = Separate(flock->agents);
    const Vector3 alignment = Align(flock->agents);
    const Vector3 cohesion = Cohesion(flock->agents);
    const Vector3 seek = Seek(flock->GetNearestFlockingTarget(pos, velocity));
    const Vector3 bounds = flock->flockBounds ? StayWithinBounds(flock->flockBounds->bounds) : Vector3{};
    const Vector3 avoid = AvoidColliders(flock->flockColliders);
    // Each rule gives a steering vector and its weight sets its share in the sum; a weight of 0
    // turns a rule off. Staying in bounds and avoiding volumes share one weight.
    acceleration += separation * s.separationWeight;
    acceleration += alignment * s.alignmentWeight;
    acceleration += cohesion * s.cohesionWeight;
    acceleration += seek * s.seekTargetWeight;
    acceleration += bounds * s.stayWithinBoundsWeight;
    acceleration += avoid * s.stayWithinBoundsWeight;
}

void FlockingAgent::ApplyMovement() {
    const float dt = world().deltaTime();
    // Locked after the acceleration is added, so no rule can push the agent along a locked axis.
    velocity = locked(velocity + acceleration, *flock);
    velocity = Vector3Extensions::Clamp(velocity, flockSettings.minSpeed,
                                        shouldFlee ? flockSettings.fleeMaxSpeed : flockSettings.maxSpeed);
    transform().setPosition(pos + velocity * dt);
    // Cleared once used, because UpdateFlocking adds to it and the forces would otherwise pile up
    // from frame to frame.
    acceleration = {};
    // Follows the position from before this step, so it lags a little and evens out jitter.
    // FlockingSeeker reads it.
    smoothedPosition = Vector3::smoothDamp(smoothedPosition, pos, smoothedVelocity, smoothDampTime, dt);
}

// Steers by the difference between the wanted and the present velocity, cut to maxForce: at
// maxSpeed 5, an agent already moving at 3 towards the target needs 2 more and, with maxForce 0.5,
// gets 0.5 of it.
Vector3 FlockingAgent::Seek(Vector3 target) const {
    const Vector3 desired = (target - pos).normalized() * flockSettings.maxSpeed;
    return Vector3Extensions::Limit(desired - velocity, flockSettings.maxForce);
}

template <class Each>
int FlockingAgent::Neighbours(const std::vector<engine::Ref<FlockingAgent>>& agents, int count, float radius,
                              Each each) const {
    int found = 0;
    // The cache holds squared distances, so the radius is squared once instead of taking a root
    // per agent: radius 2 accepts values below 4.
    const float limit = radius * radius;
    for (int i = 0; i < count && i < static_cast<int>(agents.size()); ++i) {
        const float d = SqDistanceToAgent(i);
        // Itself and an agent at exactly its place are at 0: neither counts.
        if (d <= 0 || d >= limit || !agents[static_cast<std::size_t>(i)]) continue;
        each(*agents[static_cast<std::size_t>(i)], d);
        ++found;
    }
    // The callers divide by this count, so they have to handle 0 first.
    return found;
}

Vector3 FlockingAgent::Separate(const std::vector<engine::Ref<FlockingAgent>>& agents) const {
    Vector3 sum{};
    // Each push points away from a neighbour and shrinks with distance: one at distance 1 weighs
    // twice as much as one at 2. Neighbours passes only distances above 0, so the division holds.
    const int n = Neighbours(
        agents, static_cast<int>(agents.size()), flockSettings.desiredSeparation,
        [&](const FlockingAgent& other, float d) { sum += (pos - other.pos).normalized() / std::sqrt(d); });
    if (n == 0) return {};
    const Vector3 steer = (sum / static_cast<float>(n)).normalized() * flockSettings.maxSpeed - velocity;
    return Vector3Extensions::Limit(steer, flockSettings.maxForce);
}

// Steers towards the neighbours' mean velocity. Only its direction counts, since the mean is
// normalized and then brought to maxSpeed.
Vector3 FlockingAgent::Align(const std::vector<engine::Ref<FlockingAgent>>& agents) const {
    Vector3 sum{};
    const int n = Neighbours(agents, flock->NumberInFlock, flockSettings.nearbyDistance,
                             [&](const FlockingAgent& other, float) { sum += other.velocity; });
    if (n == 0) return {};
    const Vector3 steer = (sum / static_cast<float>(n)).normalized() * flockSettings.maxSpeed - velocity;
    return Vector3Extensions::Limit(steer, flockSettings.maxForce);
}

Vector3 FlockingAgent::Cohesion(const std::vector<engine::Ref<FlockingAgent>>& agents) const {
    Vector3 sum{};
    const int n = Neighbours(agents, flock->NumberInFlock, flockSettings.nearbyDistance,
                             [&](const FlockingAgent& other, float) { sum += other.pos; });
    // Without neighbours there is no centre to seek; seeking a zero sum would pull the agent
    // towards the world origin.
    return n == 0 ? Vector3{} : Seek(sum / static_cast<float>(n));
}

// Only ever sets flee to true, so the caller must clear it beforehand.
Vector3 FlockingAgent::Flee(const std::vector<engine::Ref<engine::SceneObject>>& targets, bool& flee) const {
    Vector3 sum{};
    int count = 0;
    const float range = flockSettings.fleeDistance * flockSettings.fleeDistance;
    for (const auto& target : targets) {
        if (!target) continue;
        const Vector3 t = target->transform().position();
        const float dx = t.x - pos.x, dz = t.z - pos.z;
        // Range is measured on the ground plane, so a threat far above or below still counts. The
        // push itself uses the full offset, height included.
        if (dx * dx + dz * dz >= range) continue;
        flee = true;
        sum += pos - t;
        ++count;
    }
    if (count == 0) return {};
    const Vector3 steer =
        (sum / static_cast<float>(count)).normalized() * flockSettings.fleeMaxSpeed - velocity;
    return Vector3Extensions::Limit(steer, flockSettings.maxForce);
}

// Gives a plain unit direction to the centre, not cut to maxForce, so its strength comes from the
// weight alone. It is zero inside the box, so nothing slows an agent before it leaves.
Vector3 FlockingAgent::StayWithinBounds(const engine::Bounds& box) const {
    const Vector3 here = transform().position();
    if (box.contains(here)) return {};
    return (box.center - here).normalized();
}

Vector3 FlockingAgent::AvoidColliders(const std::vector<engine::Ref<VVBounds>>& volumes) const {
    for (const auto& volume : volumes) {
        if (!volume || volume->radius <= 0.5f) continue;
        // The first volume that contains the agent decides, so where volumes overlap their order
        // in the list matters.
        if (volume->Contains(pos)) return (pos - volume->bounds.center).normalized();
    }
    return {};
}

// An index outside the cache is dropped here and reads as 10 in SqDistanceToAgent, the value the
// cache starts with.
void FlockingAgent::SetSqDistance(int agentIndex, float sqDist) {
    if (agentIndex >= 0 && agentIndex < FlockingGroup::MaxAgents)
        cachedFlockAgentDistances[static_cast<std::size_t>(agentIndex)] = sqDist;
}

float FlockingAgent::SqDistanceToAgent(int agentIndex) const {
    return agentIndex >= 0 && agentIndex < FlockingGroup::MaxAgents
               ? cachedFlockAgentDistances[static_cast<std::size_t>(agentIndex)]
               : 10;
}

// Destroys the parent object, and the agent with it, so the agent belongs on a child of its
// template's root: placed directly under the group, its parent would be the group.
void FlockingAgent::LeaveFlock() {
    engine::Transform* parent = transform().parent();
    world().destroy(parent ? parent->sceneObject() : sceneObject());
}

void FlockingSeeker::describe(engine::Type<FlockingSeeker>& type) {
    type.field<&FlockingSeeker::seekTarget>("seekTarget").field<&FlockingSeeker::agent>("agent");
}

void FlockingSeeker::start() {
    // An agent set by hand wins; seekTarget is only used to find one. If neither gives an agent,
    // update does nothing.
    if (!agent && seekTarget) agent = seekTarget->getComponent<FlockingAgent>();
    mTransform = &transform();
}

void FlockingSeeker::update() {
    if (!agent) return;
    const Vector3 target = agent->SmoothedPosition();
    const Vector3 d = target - transform().position();
    // Turns before moving, because afterwards the offset would be zero. Tiny offsets keep the old
    // rotation, as they give no reliable direction.
    if (d.magnitude() > 0.01f)
        transform().setRotation(engine::Quaternion::lookRotation(d, Vector3::forward()));
    transform().setPosition(target);
}

}  // namespace Tarnwick
