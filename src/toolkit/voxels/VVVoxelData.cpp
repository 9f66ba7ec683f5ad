/*
 * Imports a matrix of packed cells into a voxel model and shows such a model as particles or as a
 * mesh. The import drops hidden cells and leaves parallel lists with one entry per visible voxel,
 * plus a palette they index. Both drawing components go through Positions and Colors, directly or
 * by way of GetOuterQuads, to rebuild the typed lists before reading them. They build in awake, so
 * a later change to the model does not show by itself.
 */
#include "toolkit/voxels/VVVoxelData.hpp"

#include <array>

#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "toolkit/meshes/MeshData.hpp"

ENGINE_REGISTER(Tarnwick::VVVoxelDataHolder);
ENGINE_REGISTER(Tarnwick::VVVoxelRenderer);
ENGINE_REGISTER(Tarnwick::VVVoxelMeshRenderer);

namespace Tarnwick {

using engine::Color32;
using engine::Vector3;

namespace {
std::uint8_t byteAt(std::uint32_t cell, int shift) {
    return static_cast<std::uint8_t>((cell >> shift) & 0xff);
}

// The channel order depends on the format, the alpha only on whether the top byte is non-zero. The
// cell 0x02FF8000 gives (255, 128, 0, 255) in format 1 and (0, 128, 255, 255) in any other.
Color32 decode(std::uint32_t cell, int colorFormat) {
    const bool visible = byteAt(cell, 24) != 0;
    const std::uint8_t low = byteAt(cell, 0), mid = byteAt(cell, 8), high = byteAt(cell, 16);
    const std::uint8_t alpha = visible ? 255 : 0;
    return colorFormat == 1 ? Color32{high, mid, low, alpha} : Color32{low, mid, high, alpha};
}

// The corners of a voxel about its centre, and the corners of the face each visibility bit shows.
constexpr std::array<Vector3, 8> cornerOffsets{{{0.5f, 0.5f, 0.5f},
                                                {0.5f, 0.5f, -0.5f},
                                                {-0.5f, 0.5f, -0.5f},
                                                {-0.5f, 0.5f, 0.5f},
                                                {0.5f, -0.5f, 0.5f},
                                                {0.5f, -0.5f, -0.5f},
                                                {-0.5f, -0.5f, -0.5f},
                                                {-0.5f, -0.5f, 0.5f}}};
// Bits 1 to 6 show the faces towards -x, +x, +y, -y, -z and +z. The corners run round each face so
// that the cross product of its first two edges points outward; another order could turn the face
// inside out.
struct FaceCorners {
    int bit;
    std::array<int, 4> corners;
};
constexpr std::array<FaceCorners, 6> faces{{{1, {7, 3, 2, 6}},
                                            {2, {0, 4, 5, 1}},
                                            {3, {0, 1, 2, 3}},
                                            {4, {7, 6, 5, 4}},
                                            {5, {1, 5, 6, 2}},
                                            {6, {4, 0, 3, 7}}}};

engine::Color toColor(Color32 c) {
    return {static_cast<float>(c.r) / 255, static_cast<float>(c.g) / 255, static_cast<float>(c.b) / 255,
            static_cast<float>(c.a) / 255};
}
}  // namespace

void VVVoxelData::describe(engine::Type<VVVoxelData>& type) {
    type.field<&VVVoxelData::name>("name")
        .field<&VVVoxelData::position>("position")
        .field<&VVVoxelData::sizeX>("sizeX")
        .field<&VVVoxelData::sizeY>("sizeY")
        .field<&VVVoxelData::sizeZ>("sizeZ")
        .field<&VVVoxelData::colorComponents>("colorComponents")
        .field<&VVVoxelData::colorIndexes>("colorIndexes")
        .field<&VVVoxelData::visabilityMask>("visabilityMask")
        .field<&VVVoxelData::positionComponents>("positionComponents");
}

void VVVoxelData::SetVoxelData(const VoxelMatrix& matrix, int, int, int, int, int, int colorFormat, bool) {
    // Sizes come from the first column and row, so the others must be at least as long. An empty
    // matrix gives zero sizes and empty lists.
    sizeX = static_cast<int>(matrix.size());
    sizeY = sizeX > 0 ? static_cast<int>(matrix[0].size()) : 0;
    sizeZ = sizeY > 0 ? static_cast<int>(matrix[0][0].size()) : 0;
    const Vector3 half =
        Vector3{static_cast<float>(sizeX), static_cast<float>(sizeY), static_cast<float>(sizeZ)} / 2;
    colors.clear(), colorIndexes.clear(), visabilityMask.clear(), positions.clear();
    for (int z = 0; z < sizeZ; ++z)
        for (int y = 0; y < sizeY; ++y)
            for (int x = 0; x < sizeX; ++x) {
                const std::uint32_t cell = matrix[x][y][z];
                const Color32 colour = decode(cell, colorFormat);
                int index = GetColorIndex(colors, colour);
                // Hidden cells still enter the palette.
                if (index < 0) index = static_cast<int>(colors.size()), colors.push_back(colour);
                // The three lists below grow together, so one index finds a voxel's colour, mask
                // and position.
                if (byteAt(cell, 24) == 0) continue;
                colorIndexes.push_back(index);
                visabilityMask.push_back(byteAt(cell, 24));
                positions.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
            }
    // Until now the list held raw cell indexes. Mirroring x and z but not y amounts to a half turn
    // about the y axis, so handedness is kept. With a zero position and a size of 4, o is 1: x
    // runs from 1 down to -2 and y from -1 up to 2. The position must be set before the import, as
    // it is worked in here.
    const Vector3 o = position + half - Vector3{1, 1, 1};
    for (Vector3& p : positions) p = {o.x - p.x, p.y - o.y, o.z - p.z};
    colorComponents.clear(), positionComponents.clear();
    for (Color32 c : colors) colorComponents.insert(colorComponents.end(), {c.r, c.g, c.b, c.a});
    for (Vector3 p : positions) positionComponents.insert(positionComponents.end(), {p.x, p.y, p.z});
}

// Rebuilds the member list and returns a reference to it, so the next call overwrites what an
// earlier caller holds. VoxelMaxCount counts this same list, so it depends on an import or a call
// here.
const std::vector<Vector3>& VVVoxelData::Positions() {
    positions.clear();
    // Adding to i, rather than subtracting from the size, keeps an empty list from wrapping round.
    // An incomplete triple at the end is ignored: 7 floats give 2 positions.
    for (std::size_t i = 0; i + 2 < positionComponents.size(); i += 3)
        positions.push_back({positionComponents[i], positionComponents[i + 1], positionComponents[i + 2]});
    return positions;
}

const std::vector<Color32>& VVVoxelData::Colors() {
    colors.clear();
    auto byte = [](int v) { return static_cast<std::uint8_t>(v); };
    for (std::size_t i = 0; i + 3 < colorComponents.size(); i += 4)
        colors.push_back({byte(colorComponents[i]), byte(colorComponents[i + 1]),
                          byte(colorComponents[i + 2]), byte(colorComponents[i + 3])});
    return colors;
}

int VVVoxelData::GetColorIndex(std::span<const Color32> palette, Color32 colour) {
    for (std::size_t i = 0; i < palette.size(); ++i)
        if (palette[i] == colour) return static_cast<int>(i);
    return -1;
}

// Gives ascending indexes, not the voxels themselves. The import stores only non-zero masks, so
// right after one this lists every voxel.
std::vector<int> VVVoxelData::GetOuterVoxels() const {
    std::vector<int> outer;
    for (std::size_t i = 0; i < visabilityMask.size(); ++i)
        if (visabilityMask[i] != 0) outer.push_back(static_cast<int>(i));
    return outer;
}

std::vector<VVQuad> VVVoxelData::GetOuterQuads() {
    Positions(), Colors();
    std::vector<VVQuad> quads;
    for (int i : GetOuterVoxels()) {
        // The indexes ascend, so once one has no position, none after it has either.
        if (static_cast<std::size_t>(i) >= positions.size()) break;
        std::array<Vector3, 8> corner;
        // Offset and centre shrink together, so neighbours still touch: a centre at x = 1 spans
        // 0.005 to 0.015.
        for (std::size_t k = 0; k < 8; ++k) corner[k] = (cornerOffsets[k] + positions[i]) * 0.01f;
        const int paletteIndex = colorIndexes[i];
        const engine::Color colour =
            paletteIndex >= 0 && static_cast<std::size_t>(paletteIndex) < colors.size()
                ? toColor(colors[paletteIndex])
                : engine::Color::white();
        // A mask of 10 has bits 1 and 3 set and yields two quads, towards -x and +y. No face looks
        // at bit 0.
        for (const FaceCorners& f : faces)
            if ((visabilityMask[i] >> f.bit) & 1)
                quads.emplace_back(corner[f.corners[0]], corner[f.corners[1]], corner[f.corners[2]],
                                   corner[f.corners[3]], colour);
    }
    return quads;
}

void VVVoxelDataHolder::describe(engine::Type<VVVoxelDataHolder>& type) {
    type.field<&VVVoxelDataHolder::content>("content");
}

// Defined here because the header only declares Particle, and destroying the voxelcache vector
// needs the complete type.
VVVoxelRenderer::VVVoxelRenderer() = default;
VVVoxelRenderer::~VVVoxelRenderer() = default;

void VVVoxelRenderer::describe(engine::Type<VVVoxelRenderer>& type) {
    type.field<&VVVoxelRenderer::model>("model")
        .field<&VVVoxelRenderer::data>("data", engine::required)
        .field<&VVVoxelRenderer::voxelParticleSystem>("voxelParticleSystem", engine::required)
        .field<&VVVoxelRenderer::drawVoxel>("drawVoxel");
}

void VVVoxelRenderer::awake() {
    voxelParticleSystemRender = voxelParticleSystem->sceneObject().getComponent<engine::ParticleSystem>();
    if (model) modelRender = model->getComponent<engine::MeshRenderer>();
    VVVoxelData& voxels = data->content;
    count = static_cast<int>(voxels.visabilityMask.size());
    // Sized for every mask entry. Voxels with a zero mask are skipped, so the used part is a
    // gapless run at the front and only that run is handed to the system.
    voxelcache.assign(static_cast<std::size_t>(count), engine::Particle{});
    const auto& positions = voxels.Positions();
    const auto& palette = voxels.Colors();
    std::size_t filled = 0;
    for (int i = 0; i < count && static_cast<std::size_t>(i) < positions.size(); ++i) {
        if (voxels.visabilityMask[i] == 0) continue;
        engine::Particle& p = voxelcache[filled++];
        // Particles keep the unit spacing of the positions, unlike the quads, which are scaled by
        // 0.01.
        p.position = positions[i];
        p.remainingLifetime = p.startLifetime = 10000;
        p.startSize = 1;
        const int index = voxels.colorIndexes[i];
        if (index >= 0 && static_cast<std::size_t>(index) < palette.size()) p.startColor = palette[index];
    }
    engine::ParticleSystem& system = *voxelParticleSystem;
    system.maxParticles = static_cast<int>(filled);
    system.emissionEnabled = false;
    system.setParticles(std::span<const engine::Particle>(voxelcache.data(), filled));
    system.play();
}

// The two are switched in opposition, so a change of drawVoxel shows at the next update. The model
// is optional; without one, a false drawVoxel just hides the particles.
void VVVoxelRenderer::update() {
    if (voxelParticleSystemRender) voxelParticleSystemRender->setEnabled(drawVoxel);
    if (modelRender) modelRender->setEnabled(!drawVoxel);
}

void VVVoxelMeshRenderer::describe(engine::Type<VVVoxelMeshRenderer>& type) {
    type.field<&VVVoxelMeshRenderer::voxel>("voxel", engine::required)
        .field<&VVVoxelMeshRenderer::meshFilter>("meshFilter");
}

void VVVoxelMeshRenderer::awake() {
    const std::vector<VVQuad> quads = voxel->content.GetOuterQuads();
    const MeshData data(quads);
    engine::Mesh& made = NewGeneratedMesh(world());
    made.setVertices(data.vertices);
    made.setColors(data.colors);
    made.setTriangles(data.triangles);
    made.setNormals(data.normals);
    made.recalculateBounds();
    mesh = &made;
    // A renderer set beforehand wins over the one on this object. With neither, the mesh is still
    // kept in the field.
    if (!meshFilter) meshFilter = getComponent<engine::MeshRenderer>();
    if (meshFilter) meshFilter->mesh = mesh;
}

}  // namespace Tarnwick
