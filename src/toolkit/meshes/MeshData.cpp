/*
 * Holds mesh geometry as plain arrays that can be built, welded and edited before they are copied
 * into an engine mesh. Data comes from a mesh or from quads, each quad writing four vertices and
 * six indices at its own offset. OptimiseArrays merges equal corners into the record list vertexes
 * and rewrites the arrays from it, so both share one order, which the texture colouring relies on.
 * The other edits touch the arrays alone, and FillMesh or GetMesh copies them out. Generated
 * meshes are handed over to the world's content, and callers get a reference.
 */
#include "toolkit/meshes/MeshData.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/Content.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/World.hpp"
#include "math/MathfExtensions.hpp"

namespace Tarnwick {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr Color white{1, 1, 1, 1};

// Reverses the normal that the triangle's constructor set; the corner order stays as given.
VVTriangle3D facingTriangle(Vector3 p, Vector3 q, Vector3 r) {
    VVTriangle3D t(p, q, r);
    t.normal = t.normal * -1.0f;
    return t;
}

// Grows the array when needed and never shrinks it, so quads can write into one shared array in
// any order without losing entries.
template <class T>
std::vector<T>& sized(std::vector<T>& array, std::size_t size) {
    if (array.size() < size) array.resize(size);
    return array;
}
}  // namespace

// All four attributes must agree. Corners at one position with different normals therefore stay
// apart, which keeps hard edges hard.
bool VertexData::Approximately(const VertexData& other) const {
    return HasSamePosition(other) && HasSameNormal(other) && HasSameUV(other) && HasSameColor(other);
}
bool VertexData::HasSamePosition(const VertexData& other) const {
    return MathfExtensions::Approximately(position, other.position);
}
bool VertexData::HasSameNormal(const VertexData& other) const {
    return MathfExtensions::Approximately(normal, other.normal);
}
bool VertexData::HasSameUV(const VertexData& other) const {
    return MathfExtensions::Approximately(uv, other.uv);
}
bool VertexData::HasSameColor(const VertexData& other) const {
    return MathfExtensions::Approximately(color, other.color);
}

// The quad is split along the diagonal from b to d, the same split GetTrianglesArray writes.
VVQuad::VVQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color colour)
    : postitions{a, b, c, d}, col(colour), face{facingTriangle(a, b, d), facingTriangle(b, c, d)} {}

std::vector<Vector3>& VVQuad::GetVertexArray(std::vector<Vector3>& array, std::size_t offset) const {
    sized(array, offset + 4);
    for (std::size_t i = 0; i < 4; ++i) array[offset + i] = postitions[i];
    return array;
}

// All four corners get the same normal, so the quad is shaded flat.
std::vector<Vector3>& VVQuad::GetNormalArray(std::vector<Vector3>& array, std::size_t offset) const {
    sized(array, offset + 4);
    for (std::size_t i = 0; i < 4; ++i) array[offset + i] = Normal();
    return array;
}

std::vector<Color>& VVQuad::GetColorsArray(std::vector<Color>& array, std::size_t offset) const {
    sized(array, offset + 4);
    for (std::size_t i = 0; i < 4; ++i) array[offset + i] = col;
    return array;
}

// Here q counts quads while offset counts entries in the index array. Quad 2 at offset 12 writes
// 8, 9, 11, 11, 9, 10, which is right only if its vertices start at 4 * q.
std::vector<std::uint32_t>& VVQuad::GetTrianglesArray(std::vector<std::uint32_t>& array, std::uint32_t q,
                                                      std::size_t offset) const {
    sized(array, offset + 6);
    const std::uint32_t a = 4 * q;
    const std::uint32_t corners[] = {a, a + 1, a + 3, a + 3, a + 1, a + 2};
    for (std::size_t i = 0; i < 6; ++i) array[offset + i] = corners[i];
    return array;
}

std::vector<Vector3> VVQuad::GetVertexArray() const { return {postitions.begin(), postitions.end()}; }
std::vector<Vector3> VVQuad::GetNormalArray() const { return std::vector<Vector3>(4, Normal()); }

bool VVQuad::SharesVertexWith(const VVQuad& other) const {
    for (const VVTriangle3D& mine : face)
        for (const VVTriangle3D& theirs : other.face)
            if (mine.SharesVertexWith(theirs)) return true;
    return false;
}

// Copies the arrays only. The record list is not filled until OptimiseArrays runs.
MeshData::MeshData(const engine::Mesh& mesh)
    : vertices(mesh.vertices()),
      normals(mesh.normals()),
      uv(mesh.uv()),
      colors(mesh.colors()),
      triangles(mesh.triangles()) {}

// Two quads start as 8 vertices and 12 indices. If they share an edge and agree in normal and
// colour, the final merge leaves 6 vertices and still 12 indices.
MeshData::MeshData(std::span<const VVQuad> quads) {
    const std::size_t n = quads.size();
    vertices.resize(4 * n), normals.resize(4 * n), colors.resize(4 * n), triangles.resize(6 * n);
    for (std::size_t k = 0; k < n; ++k) {
        quads[k].GetVertexArray(vertices, 4 * k);
        quads[k].GetNormalArray(normals, 4 * k);
        quads[k].GetColorsArray(colors, 4 * k);
        quads[k].GetTrianglesArray(triangles, static_cast<std::uint32_t>(k), 6 * k);
    }
    OptimiseArrays();
}

// Linear search for the first match, or -1. Merging a mesh therefore slows with the square of its
// distinct corners.
int MeshData::GetNewIndex(const std::vector<VertexData>& list, const VertexData& record) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Approximately(record)) return static_cast<int>(i);
    return -1;
}

// Walks the indices and not the vertices, so vertices no triangle uses are dropped and the rest
// are renumbered in order of first use.
void MeshData::OptimiseArrays() {
    vertexes.clear();
    std::vector<std::uint32_t> merged(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const std::uint32_t v = triangles[i];
        // Missing attributes get defaults: zero normal, zero UV, white. A bad vertex index throws
        // from at() before the arrays are altered.
        const VertexData record(vertices.at(v), v < normals.size() ? normals[v] : Vector3{},
                                v < uv.size() ? uv[v] : Vector2{}, v < colors.size() ? colors[v] : white);
        int index = GetNewIndex(vertexes, record);
        if (index < 0) index = static_cast<int>(vertexes.size()), vertexes.push_back(record);
        merged[i] = static_cast<std::uint32_t>(index);
    }
    // Cleared only now, because the loop above still reads them. Afterwards all four arrays have
    // the same length as the record list.
    vertices.clear(), normals.clear(), colors.clear(), uv.clear();
    for (const VertexData& r : vertexes) {
        vertices.push_back(r.position), normals.push_back(r.normal), colors.push_back(r.color),
            uv.push_back(r.uv);
    }
    triangles = std::move(merged);
}

engine::Asset& AddGeneratedAsset(engine::World& world, std::unique_ptr<engine::Asset> asset,
                                 std::string_view kind) {
    // Taken before the pointer is moved away; the object itself stays where it is, so the
    // reference can be used for the name and returned.
    engine::Asset& made = *asset;
    world.content().add("generated/" + std::string(kind) + "-" + std::to_string(made.slot()) + "-" +
                            std::to_string(made.generation()),
                        std::move(asset));
    return made;
}

engine::Mesh& NewGeneratedMesh(engine::World& world) {
    return AddGenerated(world, std::make_unique<engine::Mesh>(), "mesh");
}

// Replaces everything in the mesh. Vertices go in before the triangles that index them.
void MeshData::FillMesh(engine::Mesh& mesh, bool includeNormals, bool includeColors, bool includeUvs) const {
    mesh.clear();
    mesh.setVertices(vertices);
    if (includeNormals) mesh.setNormals(normals);
    if (includeUvs) mesh.setUv(uv);
    if (includeColors) mesh.setColors(colors);
    mesh.setTriangles(triangles);
}

// Each call adds another mesh to the world; use FillMesh to refresh one that exists.
engine::Mesh& MeshData::GetMesh(engine::World& world, bool includeNormals, bool includeColors,
                                bool includeUvs) const {
    engine::Mesh& mesh = NewGeneratedMesh(world);
    FillMesh(mesh, includeNormals, includeColors, includeUvs);
    return mesh;
}

// Gives all vertices at one position the same averaged normal without merging them. Normals (1, 0,
// 0) and (0, 1, 0) both become about (0.71, 0.71, 0).
void MeshData::SmoothNormals() {
    const std::size_t count = std::min(normals.size(), vertices.size());
    std::vector<bool> taken(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        if (taken[i]) continue;
        std::vector<std::size_t> group{i};
        // Compared with the group's first vertex only. Marking the others keeps them from starting
        // a group of their own later.
        for (std::size_t j = i + 1; j < count; ++j)
            if (!taken[j] && MathfExtensions::Approximately(vertices[i], vertices[j]))
                taken[j] = true, group.push_back(j);
        Vector3 sum{};
        for (std::size_t member : group) sum += normals[member];
        const Vector3 normal = (sum / static_cast<float>(group.size())).normalized();
        for (std::size_t member : group) normals[member] = normal;
    }
}

void MeshData::RemoveFacesAlongNormal(Vector3 direction) {
    const Vector3 d = direction.normalized();
    // A dot product of 0.99 allows roughly 8 degrees between the two directions. A vertex without
    // a normal is not marked.
    auto marked = [&](std::uint32_t v) {
        return v < normals.size() && Vector3::dot(normals[v].normalized(), d) >= 0.99f;
    };
    std::vector<std::uint32_t> kept;
    // One marked corner is enough to drop a triangle. The vertices stay in the arrays until
    // OptimiseArrays leaves out the unused ones.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        if (!marked(triangles[i]) && !marked(triangles[i + 1]) && !marked(triangles[i + 2]))
            kept.insert(kept.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
    triangles = std::move(kept);
}

// Changes the normals alone; the winding of the triangles stays.
void MeshData::FlipNormals() {
    for (Vector3& n : normals) n = n * -1.0f;
}

// Loops over the records, so OptimiseArrays has to run first; without records no colour changes.
void MeshData::SetVertexColorsFromTexture(const engine::Texture& texture) {
    const int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0) return;
    for (std::size_t k = 0; k < vertexes.size(); ++k) {
        // Texture coordinates grow upwards; a coordinate of 1 reads the last pixel.
        const int x =
            std::clamp(static_cast<int>(std::lround(vertexes[k].uv.x * static_cast<float>(w))), 0, w - 1);
        const int y =
            std::clamp(static_cast<int>(std::lround(vertexes[k].uv.y * static_cast<float>(h))), 0, h - 1);
        // Pixel rows count from the top, hence the mirrored y. In a texture 4 pixels high, a v of
        // 0 reads row 3 and a v of 1 is clamped to 3 and reads row 0.
        vertexes[k].color = texture.getPixel(x, h - 1 - y);
        if (k < colors.size()) colors[k] = vertexes[k].color;
    }
}

// One common index is enough; an empty list gives false.
bool VVTriIndexes::Contains(std::span<const int> list) const {
    for (int i : list)
        if (Contains(i)) return true;
    return false;
}

// Both directions count, because two neighbouring triangles with the same winding run along their
// common edge in opposite ways.
bool VVEdge::Shared(const VVEdge& other) const {
    return (other.a->Approximately(*a) && other.b->Approximately(*b)) ||
           (other.a->Approximately(*b) && other.b->Approximately(*a));
}

}  // namespace Tarnwick
