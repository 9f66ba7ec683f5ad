/*
 * Follows small voxel matrices through import, quads, mesh and particles, checking each stage. A
 * cell is one 32-bit number with a face mask in its top byte and a colour in the lower three.
 * SetVoxelData() turns the cells into positions and a palette, and the outer quads come from that
 * imported data. The renderers are wired while their objects are inactive, so activation finds the
 * voxel data already in place.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/meshes/MeshData.hpp"
#include "toolkit/voxels/VVVoxelData.hpp"

namespace Tarnwick {
namespace {

using engine::Color32;
using engine::Vector3;

// Moves the mask to the top byte, leaving the low 24 bits free for a colour to be or-ed in. Bit 0
// alone stores a cell without drawing a face; 126, which sets bits 1 to 6, draws all six.
constexpr std::uint32_t visible(std::uint32_t mask) { return mask << 24; }

VoxelMatrix cube(int n, std::uint32_t fill = 0) {
    return VoxelMatrix(n, std::vector<std::vector<std::uint32_t>>(n, std::vector<std::uint32_t>(n, fill)));
}

// Only the matrix and the colour format vary between tests; the other import arguments stay at
// zero or false.
VVVoxelData imported(const VoxelMatrix& m, int colorFormat = 0) {
    VVVoxelData data;
    data.SetVoxelData(m, 0, 0, 0, 0, 0, colorFormat, false);
    return data;
}

TEST(Voxels, CellsAreCentredAndMirroredOnXAndZ) {
    VoxelMatrix m = cube(4);
    m[0][0][0] = visible(2) | 0x00ff00;
    m[3][3][3] = visible(2) | 0x00ff00;
    VVVoxelData data = imported(m);
    // In a cube of 4, index i becomes 1 - i on x and z but i - 1 on y: 0 gives (1, -1, 1) and 3
    // gives (-2, 2, -2).
    EXPECT_EQ(data.Positions(), (std::vector<Vector3>{{1, -1, 1}, {-2, 2, -2}}));
    EXPECT_EQ(data.VoxelMaxCount(), 2);
}

TEST(Voxels, HiddenCellsFillThePaletteAndFormatsSwapRedAndBlue) {
    VoxelMatrix m = cube(1);
    m[0][0][0] = 0xffffff;  // white, no face
    VVVoxelData hidden = imported(m);
    EXPECT_TRUE(hidden.Positions().empty());
    // A cell with no mask gets no position, yet its colour is still kept, with an alpha of 0.
    EXPECT_EQ(hidden.Colors(), (std::vector<Color32>{{255, 255, 255, 0}}));

    m[0][0][0] = visible(1);  // stored, black, draws no face
    VVVoxelData black = imported(m);
    EXPECT_EQ(black.Colors(), (std::vector<Color32>{{0, 0, 0, 255}}));
    EXPECT_TRUE(black.GetOuterQuads().empty());

    m[0][0][0] = visible(1) | 0xff;
    // Format 0 reads the low byte as red, format 1 reads it as blue.
    EXPECT_EQ(imported(m, 0).Colors()[0], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(imported(m, 1).Colors()[0], (Color32{0, 0, 255, 255}));
}

class VoxelMeshTest : public testing_support::WorldFixture {};

TEST_F(VoxelMeshTest, OneVoxelGivesSixFacesOfFourVertices) {
    VoxelMatrix m = cube(1);
    m[0][0][0] = visible(127) | 0x3366ff;
    VVVoxelData data = imported(m);
    const std::vector<VVQuad> quads = data.GetOuterQuads();
    ASSERT_EQ(quads.size(), 6u);
    const MeshData mesh(quads);
    // Quads share no vertices: six faces of four corners make 24, where a cube has only eight
    // corners.
    EXPECT_EQ(mesh.vertices.size(), 24u);
    // Each face looks outwards, one voxel is a hundredth wide.
    const Vector3 voxelCentre = data.Positions()[0] * 0.01f;
    for (const VVQuad& q : quads) {
        // Corners 0 and 2 are opposite, so half their sum is the face's centre. Taken from the
        // voxel's centre it points outwards, and a positive dot product shows that the normal does
        // too.
        const Vector3 centre = (q.postitions[0] + q.postitions[2]) * 0.5f - voxelCentre;
        EXPECT_GT(Vector3::dot(q.Normal(), centre), 0);
        EXPECT_NEAR(Vector3::distance(q.postitions[0], q.postitions[1]), 0.01f, 1e-6);
    }

    VoxelMatrix two(2,
                    std::vector<std::vector<std::uint32_t>>(1, std::vector<std::uint32_t>(1, visible(126))));
    // The two voxels touch, yet both keep all six faces: the masks decide what is drawn, not the
    // neighbours.
    EXPECT_EQ(imported(two).GetOuterQuads().size(), 12u);
}

TEST_F(VoxelMeshTest, TheMeshRendererBuildsFromTheStoredForm) {
    VoxelMatrix m = cube(3);
    m[1][1][1] = visible(126) | 0xff0000;
    m[0][1][1] = visible(126) | 0x00ff00;
    auto holder = std::make_unique<VVVoxelDataHolder>();
    holder->content = imported(m);
    holder->content.colors.clear(), holder->content.positions.clear();  // only the stored form is kept
    // Taken before the holder is moved into the content store. Moving a unique_ptr hands over the
    // pointer and leaves the object where it is, so the reference still holds.
    VVVoxelDataHolder& asset = *holder;
    world().content().add("voxels/two", std::move(holder));
    auto& object = world().createObject("Voxels");
    object.setActive(false);
    auto& renderer = object.addComponent<VVVoxelMeshRenderer>();
    renderer.voxel = &asset;
    object.setActive(true);
    ASSERT_TRUE(renderer.mesh);
    // Two voxels, six faces each, and two triangles of three indices a face: 72.
    EXPECT_EQ(renderer.mesh->triangles().size(), 2u * 6 * 6);
    for (std::uint32_t i : renderer.mesh->triangles()) EXPECT_LT(i, renderer.mesh->vertices().size());
}

TEST_F(VoxelMeshTest, TheParticleRendererHoldsAParticleAVoxelAndSwapsWithTheModel) {
    VoxelMatrix m = cube(2);
    m[0][0][0] = visible(2) | 0x0000ff;
    m[1][1][1] = visible(4) | 0x00ff00;
    auto holder = std::make_unique<VVVoxelDataHolder>();
    holder->content = imported(m);
    VVVoxelDataHolder& asset = *holder;
    world().content().add("voxels/pair", std::move(holder));
    auto& model = world().createObject("Model");
    auto& modelRenderer = model.addComponent<engine::MeshRenderer>();
    auto& object = world().createObject("Voxels");
    object.setActive(false);
    auto& particles = object.addComponent<engine::ParticleSystem>();
    auto& voxels = object.addComponent<VVVoxelRenderer>();
    voxels.data = &asset;
    voxels.voxelParticleSystem = &particles;
    voxels.model = &model;
    object.setActive(true);
    step();
    ASSERT_EQ(particles.particleCount(), 2);
    EXPECT_EQ(particles.maxParticles, 2);
    // The first cell's colour is 0x0000ff, whose low byte is red in the default format.
    EXPECT_EQ(particles.particles()[0].startColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(particles.particles()[1].position, (Vector3{-1, 1, -1}));  // in voxel units
    // The particles exist even while drawVoxel is off; the switch only decides which of the two,
    // particle system or model renderer, is enabled.
    EXPECT_FALSE(particles.enabled());
    EXPECT_TRUE(modelRenderer.enabled());
    voxels.drawVoxel = true;
    step();
    EXPECT_TRUE(particles.enabled());
    EXPECT_FALSE(modelRenderer.enabled());
}

}  // namespace
}  // namespace Tarnwick
