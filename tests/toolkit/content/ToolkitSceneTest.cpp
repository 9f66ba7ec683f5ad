/*
 * Loads a whole scene from content, runs it and checks the result of many toolkit components at
 * once. `LoggedWorld` supplies the world and the log, the render loaders are added to its content,
 * and only then is the scene made. After the run the test looks objects up by type or name and
 * checks meshes, particles, the chain and the flock.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "support/LoggedWorld.hpp"
#include "toolkit/chains/VertebraeController.hpp"
#include "toolkit/flocking/Flocking.hpp"
#include "toolkit/lines/VVLineRenderer.hpp"
#include "toolkit/meshes/CreateMeshFromTransforms.hpp"
#include "toolkit/steering/CollisionAvoider.hpp"
#include "toolkit/voxels/VVVoxelData.hpp"

namespace Tarnwick {
namespace {

using engine::Vector3;

// The check for an empty list comes first, because the loop would pass on one. A failed ASSERT
// leaves only this helper, so the caller goes on to its next check.
void expectIndexed(const engine::Mesh& mesh) {
    ASSERT_FALSE(mesh.triangles().empty());
    for (std::uint32_t i : mesh.triangles()) ASSERT_LT(i, mesh.vertices().size());
}

// The toolkit's demonstration scene, as content writes it, run for four seconds.
TEST(ToolkitScene, TheDemonstrationSceneLoadsAndRuns) {
    testing_support::LoggedWorld logged;
    engine::World& world = logged.world();
    engine::addRenderLoaders(world.content());
    world.content().instantiateScene("toolkit/demo/scene");
    // 240 frames at 60 a second make the four seconds.
    logged.step(240);
    EXPECT_TRUE(logged.texts(engine::LogKind::error).empty());
    EXPECT_EQ(world.caughtFailures(), 0);

    expectIndexed(*world.findObjectOfType<VVLineRenderer>()->mesh);
    expectIndexed(*world.find("Mushroom")->getComponent<engine::MeshRenderer>()->mesh);
    expectIndexed(*world.findObjectOfType<CreateMeshFromTransforms>()->mesh());
    expectIndexed(*world.find("Dome")->getComponent<engine::MeshRenderer>()->mesh);
    expectIndexed(*world.find("Hull")->getComponent<engine::MeshRenderer>()->mesh);
    EXPECT_EQ(world.find("Voxel Particles")->getComponent<engine::ParticleSystem>()->particleCount(),
              world.findObjectOfType<VVVoxelRenderer>()->count);

    // The chain's segments trail the circling head at about their rest distances.
    auto* chain = world.findObjectOfType<VertebraeController>();
    // Asserted before `back()` is used below, which needs at least one segment.
    ASSERT_EQ(chain->vertebrae.size(), 6u);
    const Vector3 head = world.find("/Snake/Spinner/Head")->transform().position();
    // Measured in a straight line, which is shorter than the way along a curved trail, so the
    // bounds are wide.
    const float last = Vector3::distance(head, chain->vertebrae.back()->transform().position());
    EXPECT_GT(last, 1.5f);
    EXPECT_LT(last, 4.5f);

    auto* flock = world.findObjectOfType<FlockingGroup>();
    EXPECT_EQ(flock->NumberInFlock, 8);
    // The birds may move about, but must keep their height of 0.6.
    for (auto& bird : flock->agents) EXPECT_NEAR(bird->transform().position().y, 0.6f, 1e-4);
    EXPECT_FALSE(world.findObjectOfType<CollisionAvoider>()->isUnwinding);
}

}  // namespace
}  // namespace Tarnwick
