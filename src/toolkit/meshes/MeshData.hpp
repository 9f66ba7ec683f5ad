#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/values/Color.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"
#include "math/shapes/VVTriangle3D.hpp"

namespace engine {
class Asset;
class Mesh;
class Texture;
class World;
}  // namespace engine

namespace Tarnwick {

/// The attributes of one vertex.
struct VertexData {
    engine::Vector3 position, normal;
    engine::Vector2 uv;
    engine::Color color;

    VertexData(engine::Vector3 position_, engine::Vector3 normal_, engine::Vector2 uv_, engine::Color color_)
        : position(position_), normal(normal_), uv(uv_), color(color_) {}
    bool Approximately(const VertexData& other) const;
    bool HasSamePosition(const VertexData& other) const;
    bool HasSameNormal(const VertexData& other) const;
    bool HasSameUV(const VertexData& other) const;
    bool HasSameColor(const VertexData& other) const;
};

/// A coloured face of four corners a, b, c, d made of the triangles (a, b, d) and (b, c, d).
class VVQuad {
public:
    VVQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d, engine::Color colour);

    /// normalise((a - b) x (a - d)).
    engine::Vector3 Normal() const { return face[0].normal; }
    std::vector<engine::Vector3>& GetVertexArray(std::vector<engine::Vector3>& array,
                                                 std::size_t offset) const;
    std::vector<engine::Vector3>& GetNormalArray(std::vector<engine::Vector3>& array,
                                                 std::size_t offset) const;
    std::vector<engine::Color>& GetColorsArray(std::vector<engine::Color>& array, std::size_t offset) const;
    /// The quad numbered q writes 4q, 4q+1, 4q+3, 4q+3, 4q+1, 4q+2.
    std::vector<std::uint32_t>& GetTrianglesArray(std::vector<std::uint32_t>& array, std::uint32_t q,
                                                  std::size_t offset) const;
    std::vector<engine::Vector3> GetVertexArray() const;
    std::vector<engine::Vector3> GetNormalArray() const;
    bool SharesVertexWith(const VVQuad& other) const;

    std::array<engine::Vector3, 4> postitions;
    engine::Color col;
    std::array<VVTriangle3D, 2> face;
};

/// A mesh held as parallel arrays, with merging of equal vertices, normal smoothing, face removal
/// by direction and the hand-over to an engine mesh.
class MeshData {
public:
    explicit MeshData(const engine::Mesh& mesh);
    /// Builds quad by quad, then merges equal vertices. No texture coordinates.
    explicit MeshData(std::span<const VVQuad> quads);

    const std::vector<engine::Vector3>& Vertices() const { return vertices; }
    const std::vector<engine::Vector3>& Normals() const { return normals; }
    const std::vector<engine::Vector2>& Uv() const { return uv; }
    const std::vector<engine::Color>& Colors() const { return colors; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles; }

    /// Merges vertices whose records are approximately equal; unused vertices disappear.
    void OptimiseArrays();
    /// Index of the first approximately equal record, or -1.
    static int GetNewIndex(const std::vector<VertexData>& list, const VertexData& record);
    /// A new mesh in `world`'s content with the vertices, the chosen lists and the triangles.
    engine::Mesh& GetMesh(engine::World& world, bool includeNormals, bool includeColors,
                          bool includeUvs) const;
    void FillMesh(engine::Mesh& mesh, bool includeNormals, bool includeColors, bool includeUvs) const;
    /// Every vertex at one place takes the mean of their normals.
    void SmoothNormals();
    /// Drops each triangle with a corner whose normal lies within about 8 degrees of `direction`.
    void RemoveFacesAlongNormal(engine::Vector3 direction);
    void FlipNormals();
    /// Only after a merge: each record's colour from the pixel under its texture coordinate.
    void SetVertexColorsFromTexture(const engine::Texture& texture);
    void FindEdges() {}

    std::vector<VertexData> vertexes;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color> colors;
    std::vector<std::uint32_t> triangles;
};

/// A triangle's three corner indices.
struct VVTriIndexes {
    int a = 0, b = 0, c = 0;
    VVTriIndexes(int a_, int b_, int c_) : a(a_), b(b_), c(c_) {}
    bool Contains(int i) const { return a == i || b == i || c == i; }
    bool Contains(std::span<const int> list) const;
};

/// Two vertex records, shared with whoever made them.
struct VVEdge {
    std::shared_ptr<VertexData> a, b;
    VVEdge(std::shared_ptr<VertexData> a_, std::shared_ptr<VertexData> b_)
        : a(std::move(a_)), b(std::move(b_)) {}
    /// The same two records in either direction.
    bool Shared(const VVEdge& other) const;
};

/// Three vertex records and the edges (a, b), (b, c), (c, a).
struct VVFace {
    std::shared_ptr<VertexData> a, b, c;
    std::array<VVEdge, 3> edges;
    VVFace(std::shared_ptr<VertexData> a_, std::shared_ptr<VertexData> b_, std::shared_ptr<VertexData> c_)
        : a(a_), b(b_), c(c_), edges{VVEdge{a_, b_}, VVEdge{b_, c_}, VVEdge{c_, a_}} {}
};

/// Hands an asset made in code to the world's content, under a path of its own ("generated/kind-...").
engine::Asset& AddGeneratedAsset(engine::World& world, std::unique_ptr<engine::Asset> asset,
                                 std::string_view kind);
template <class A>
A& AddGenerated(engine::World& world, std::unique_ptr<A> asset, std::string_view kind) {
    A& made = *asset;
    AddGeneratedAsset(world, std::move(asset), kind);
    return made;
}
/// A new mesh that the world's content owns.
engine::Mesh& NewGeneratedMesh(engine::World& world);

}  // namespace Tarnwick
