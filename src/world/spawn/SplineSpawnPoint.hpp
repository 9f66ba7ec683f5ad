#pragma once
#include <vector>

#include "engine/scene/ObjectMemory.hpp"
#include "foundation/containers/RingQueue.hpp"
#include "world/enemies/EnemySpawnPoint.hpp"

namespace zorbly {

class MovementSplineFollower;
class SplinePath;

/// A spawn point that puts each object at the start of its path with a spline follower, holds it
/// for its delay and then lets the held ones go one at a time, at least a set interval apart.
class SplineSpawnPoint : public EnemySpawnPoint {
public:
    engine::Ref<SplinePath> splinePath;
    float minimumSpawnInterval = 0.1f;  // seconds
    // A ring, not a deque: held and let go in turn, it takes no memory once it has held its most.
    // The lists are object memory: one that grows past its most takes room another gave back.
    Tarnwick::Collections::RingQueue<
        engine::Ref<MovementSplineFollower>,
        engine::detail::ObjectMemoryAllocator<engine::Ref<MovementSplineFollower>>>
        spawnQueue;
    engine::ObjectList<engine::Ref<MovementSplineFollower>> itemsWaitingForSpawn;
    bool drawGizmos = false;
    engine::ObjectList<engine::Ref<MovementSplineFollower>> itemsToMove;
    float countdown = 0;

    static void describe(engine::Type<SplineSpawnPoint>& type);
    engine::SceneObject* spawnEnemy(std::string_view objectKey, float moveDelay) override;
    void releaseEnemyFromQueue();
    void update() override;
    void onDrawGizmos() override;

private:
    void countDownWaiting(float dt);
};

/// Marks an object that follows the player along a path; it has no behaviour of its own.
class SplinePlayerFollower : public engine::Component {
public:
    static void describe(engine::Type<SplinePlayerFollower>& type);
};

}  // namespace zorbly
