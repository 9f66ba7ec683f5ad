#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/values/Color.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class Mesh;
class World;
}  // namespace engine

namespace Tarnwick {

/// Splits every triangle of a mesh into 4 or 9, interpolating all vertex attributes, and chains the
/// splits to reach a number of segments per edge. Edges are keyed by two 16-bit vertex indices, so a
/// mesh must stay below 65536 vertices.
class MeshSubdivider {
public:
    /// About `level` segments per edge; nothing below 2.
    static void Subdivide(engine::Mesh& mesh, int level);
    static void Subdivide4(engine::Mesh& mesh);
    static void Subdivide9(engine::Mesh& mesh);
    /// A new copy of the mesh, owned by the world's content.
    static engine::Mesh& DuplicateMesh(engine::World& world, const engine::Mesh& mesh);

private:
    /// The lists one split works on: the mesh's own vertices first, new ones appended.
    struct Working {
        std::vector<engine::Vector3> vertices, normals;
        std::vector<engine::Color> colors;
        std::vector<engine::Vector2> uv, uv1, uv2;
        std::vector<std::uint32_t> indices;
        std::unordered_map<std::uint32_t, std::uint32_t> newVectices;  // edge key to its vertex
    };
    static Working InitArrays(const engine::Mesh& mesh);
    static void WriteBack(Working& w, engine::Mesh& mesh);
    static std::uint32_t GetNewVertex4(Working& w, std::uint32_t p1, std::uint32_t p2);
    static std::uint32_t GetNewVertex9(Working& w, std::uint32_t p1, std::uint32_t p2, std::uint32_t p3);
    static std::uint32_t Append(Working& w, std::initializer_list<std::uint32_t> from);
};

/// Per-vertex tangents with handedness from positions, normals and texture coordinates.
class TangentSolver {
public:
    static void Solve(engine::Mesh& mesh);
};

}  // namespace Tarnwick
