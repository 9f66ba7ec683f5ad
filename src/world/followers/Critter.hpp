#pragma once
#include <vector>

#include "engine/values/AnimationCurve.hpp"
#include "world/pools/PooledComponent.hpp"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace zorbly {

class Movement;
class SecondaryMovement;

/// One look of a critter: a mesh for each flip-book frame.
struct CritterSet {
    std::vector<engine::Ref<engine::Mesh>> frame;

    static void describe(engine::Type<CritterSet>& type);
};

/// What an enemy can turn into: a pooled critter that takes a random look, grows in and wanders
/// sideways.
class Critter : public PooledComponent {
public:
    engine::Ref<Movement> mover;
    engine::Ref<SecondaryMovement> secondaryMover;
    engine::Ref<engine::SceneObject> scaleTransform;
    engine::AnimationCurve scaleCurve;
    float scaleTime = 1;  // seconds of the grow-in
    std::vector<engine::Ref<engine::MeshRenderer>> myFrames;
    std::vector<CritterSet> critterSets;

    static void describe(engine::Type<Critter>& type);
    void OnExitPool(ComponentObjectPool& pool) override;
    void AssignCritterMesh();
    void Scale(float thisTime);
    void update() override;
};

}  // namespace zorbly
