#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
template <class T>
class Type;
class Mesh;
class MeshRenderer;
class ParticleSystem;
struct Particle;
}  // namespace engine

namespace Tarnwick {

class VVQuad;

/// A matrix of coloured cells indexed [x][y][z]: the low 24 bits the colour, the top byte which
/// faces show.
using VoxelMatrix = std::vector<std::vector<std::vector<std::uint32_t>>>;

/// A voxel model: its visible cells in scan order (z, then y, x innermost) with a palette index, a
/// face-visibility byte and a centre each. The component arrays are the stored form; the typed
/// arrays are rebuilt from them on reading.
class VVVoxelData {
public:
    std::string name;
    engine::Vector3 position{0, 0, 0};
    int sizeX = -1, sizeY = -1, sizeZ = -1;
    std::vector<engine::Color32> colors;
    std::vector<int> colorComponents;  // r, g, b, a: 0-255, four per palette colour
    std::vector<int> colorIndexes;
    std::vector<int> visabilityMask;
    std::vector<engine::Vector3> positions;
    std::vector<float> positionComponents;  // x, y, z per voxel

    static void describe(engine::Type<VVVoxelData>& type);

    /// Imports a matrix; of the arguments after it only the colour format counts (1: red in bits
    /// 16-23 and blue in bits 0-7; otherwise the reverse).
    void SetVoxelData(const VoxelMatrix& matrix, int posX, int posY, int posZ, int version,
                      int zAxisOrientation, int colorFormat, bool visibilityMaskEncoded);
    const std::vector<engine::Vector3>& Positions();
    const std::vector<engine::Color32>& Colors();
    const std::vector<int>& ColorIndexes() const { return colorIndexes; }
    const std::vector<int>& VisabilityMask() const { return visabilityMask; }
    int VoxelMaxCount() const { return static_cast<int>(positions.size()); }
    static int GetColorIndex(std::span<const engine::Color32> palette, engine::Color32 colour);
    std::vector<int> GetOuterVoxels() const;
    /// One quad per visible face, a voxel 0.01 units wide.
    std::vector<VVQuad> GetOuterQuads();
};

/// The asset that holds one voxel model.
class VVVoxelDataHolder : public engine::Asset {
public:
    VVVoxelData content;
    static void describe(engine::Type<VVVoxelDataHolder>& type);
};

/// Draws a voxel model as one particle per visible voxel, or its ordinary model instead.
class VVVoxelRenderer : public engine::Component {
public:
    engine::Ref<engine::SceneObject> model;
    engine::Ref<VVVoxelDataHolder> data;
    engine::Ref<engine::ParticleSystem> voxelParticleSystem;
    engine::Ref<engine::ParticleSystem> voxelParticleSystemRender;
    engine::Ref<engine::MeshRenderer> modelRender;
    std::vector<engine::Particle> voxelcache;
    int count = 0;
    bool drawVoxel = false;

    VVVoxelRenderer();
    ~VVVoxelRenderer() override;
    static void describe(engine::Type<VVVoxelRenderer>& type);
    void awake() override;
    void update() override;
};

/// Builds once a mesh of a voxel model's visible outer faces.
class VVVoxelMeshRenderer : public engine::Component {
public:
    engine::Ref<VVVoxelDataHolder> voxel;
    engine::Ref<engine::MeshRenderer> meshFilter;
    engine::Ref<engine::Mesh> mesh;

    static void describe(engine::Type<VVVoxelMeshRenderer>& type);
    void awake() override;
};

}  // namespace Tarnwick
