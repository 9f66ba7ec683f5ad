/*
 * Refines meshes in place and computes their tangents. A split copies the mesh's lists into a
 * working set, walks the triangles while appending averaged vertices and writing a new index list,
 * then puts the result back into the mesh. Triangles that name a common edge by the same two
 * indices share the new vertices on it, through a map that lives for one split. Higher segment
 * counts come from running splits one after another, each on the previous result. The tangent pass
 * is separate and reads positions, normals and texture coordinates as they stand.
 */
#include "toolkit/meshes/MeshSubdivider.hpp"

#include "engine/render/Mesh.hpp"
#include "toolkit/meshes/MeshData.hpp"

namespace Tarnwick {

namespace {
// The order of the two indices matters: (2, 5) gives 131077 and (5, 2) gives 327682. Keys are made
// from the indices of the mesh being split, so the 16-bit limit applies to the input of every
// split in a chain.
std::uint32_t edgeKey(std::uint32_t high, std::uint32_t low) { return (high << 16) | (low & 0xffff); }

// A repeated index acts as a weight: {p1, p2, p1} with the values 0, 3, 0 gives 1, a third of the
// way from p1 to p2.
template <class T>
T mean(const std::vector<T>& list, std::initializer_list<std::uint32_t> from) {
    T sum{};
    for (std::uint32_t i : from) sum = sum + list[i];
    return sum * (1.0f / static_cast<float>(from.size()));
}

// An empty list means the mesh lacks this attribute. It stays empty, so that WriteBack skips it.
template <class T>
void appendMean(std::vector<T>& list, std::initializer_list<std::uint32_t> from) {
    if (!list.empty()) list.push_back(mean(list, from));
}
}  // namespace

void MeshSubdivider::Subdivide(engine::Mesh& mesh, int level) {
    while (level >= 2) {
        for (; level % 3 == 0; level /= 3) Subdivide9(mesh);
        for (; level % 2 == 0; level /= 2) Subdivide4(mesh);
        // What is left has no factor of 2 or 3, so it is rounded up to an even number: 5 becomes 6
        // and takes one split by 9 and one by 4, 7 becomes 8 and takes three by 4. A remaining 1
        // ends the loop.
        if (level > 3) ++level;
    }
}

engine::Mesh& MeshSubdivider::DuplicateMesh(engine::World& world, const engine::Mesh& mesh) {
    engine::Mesh& copy = NewGeneratedMesh(world);
    copy.setVertices(mesh.vertices());
    copy.setNormals(mesh.normals());
    copy.setColors(mesh.colors());
    copy.setUv(mesh.uv());
    copy.setUv2(mesh.uv2());
    copy.setTangents(mesh.tangents());
    copy.setTriangles(mesh.triangles());
    copy.recalculateBounds();
    return copy;
}

MeshSubdivider::Working MeshSubdivider::InitArrays(const engine::Mesh& mesh) {
    return Working{mesh.vertices(), mesh.normals(), mesh.colors(), mesh.uv(), mesh.uv2(), mesh.uv2(), {}, {}};
}

void MeshSubdivider::WriteBack(Working& w, engine::Mesh& mesh) {
    // The old indices go first and the new ones are set last, so neither index list is ever paired
    // with the other's vertices.
    mesh.setTriangles({});
    mesh.setVertices(std::move(w.vertices));
    if (!w.normals.empty()) mesh.setNormals(std::move(w.normals));
    if (!w.colors.empty()) mesh.setColors(std::move(w.colors));
    if (!w.uv.empty()) mesh.setUv(std::move(w.uv));
    if (!w.uv1.empty()) mesh.setUv2(std::move(w.uv1));
    if (!w.uv2.empty()) mesh.setUv2(std::move(w.uv2));
    mesh.setTriangles(std::move(w.indices));
}

// Returns the vertex count from before the append, which is the value the callers have already
// stored in the edge map. The lists in use grow by one together and so stay parallel.
std::uint32_t MeshSubdivider::Append(Working& w, std::initializer_list<std::uint32_t> from) {
    const auto n = static_cast<std::uint32_t>(w.vertices.size());
    w.vertices.push_back(mean(w.vertices, from));
    // The mean of unit normals that differ is shorter than 1, hence the normalising.
    if (!w.normals.empty()) w.normals.push_back(mean(w.normals, from).normalized());
    appendMean(w.colors, from);
    appendMean(w.uv, from);
    appendMean(w.uv1, from);
    appendMean(w.uv2, from);
    return n;
}

// A neighbour with the same winding walks the common edge the other way, so both directions are
// looked up; the midpoint is the same from either end.
std::uint32_t MeshSubdivider::GetNewVertex4(Working& w, std::uint32_t p1, std::uint32_t p2) {
    if (auto found = w.newVectices.find(edgeKey(p2, p1)); found != w.newVectices.end()) return found->second;
    if (auto found = w.newVectices.find(edgeKey(p1, p2)); found != w.newVectices.end()) return found->second;
    w.newVectices[edgeKey(p1, p2)] = static_cast<std::uint32_t>(w.vertices.size());
    return Append(w, {p1, p2});
}

// The key leaves out p3, so a caller asking for an edge point must pass p1 again as p3. A
// neighbour's (p2, p1, p2) then finds the second point this triangle made. With three different
// corners the point lies inside one triangle and is not recorded.
std::uint32_t MeshSubdivider::GetNewVertex9(Working& w, std::uint32_t p1, std::uint32_t p2,
                                            std::uint32_t p3) {
    if (p3 == p1 || p3 == p2) {
        // Only this direction: a third of the way from p1 is not a third of the way from p2.
        if (auto found = w.newVectices.find(edgeKey(p1, p2)); found != w.newVectices.end())
            return found->second;
        w.newVectices[edgeKey(p1, p2)] = static_cast<std::uint32_t>(w.vertices.size());
    }
    return Append(w, {p1, p2, p3});
}

void MeshSubdivider::Subdivide4(engine::Mesh& mesh) {
    Working w = InitArrays(mesh);
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const std::uint32_t p1 = t[i], p2 = t[i + 1], p3 = t[i + 2];
        const std::uint32_t a = GetNewVertex4(w, p1, p2), b = GetNewVertex4(w, p2, p3),
                            c = GetNewVertex4(w, p3, p1);
        // Three corner triangles and the middle one, all wound like the original.
        w.indices.insert(w.indices.end(), {p1, a, c, p2, b, a, p3, c, b, a, b, c});
    }
    WriteBack(w, mesh);
}

void MeshSubdivider::Subdivide9(engine::Mesh& mesh) {
    Working w = InitArrays(mesh);
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const std::uint32_t p1 = t[i], p2 = t[i + 1], p3 = t[i + 2];
        const std::uint32_t a1 = GetNewVertex9(w, p1, p2, p1), a2 = GetNewVertex9(w, p2, p1, p2);
        const std::uint32_t b1 = GetNewVertex9(w, p2, p3, p2), b2 = GetNewVertex9(w, p3, p2, p3);
        const std::uint32_t c1 = GetNewVertex9(w, p3, p1, p3), c2 = GetNewVertex9(w, p1, p3, p1);
        const std::uint32_t d = GetNewVertex9(w, p1, p2, p3);
        // Three corner triangles, then six around the centre d, which together give three segments
        // per edge.
        w.indices.insert(w.indices.end(), {p1, a1, c2, p2, b1, a2, p3, c1, b2, d,  a1, a2, d, b1,
                                           b2, d,  c1, c2, d,  c2, a1, d,  a2, b1, d,  b2, c1});
    }
    WriteBack(w, mesh);
}

void TangentSolver::Solve(engine::Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& w = mesh.uv();
    const auto& t = mesh.triangles();
    const std::size_t count = v.size();
    std::vector<engine::Vector3> tan1(count), tan2(count);
    std::vector<engine::Vector4> tangents(count);
    // Without a texture coordinate for each vertex there is no direction to derive, so default
    // tangents are stored.
    if (w.size() < count) return mesh.setTangents(std::move(tangents));
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const std::uint32_t i1 = t[i], i2 = t[i + 1], i3 = t[i + 2];
        const engine::Vector3 e1 = v[i2] - v[i1], e2 = v[i3] - v[i1];
        const float s1 = w[i2].x - w[i1].x, s2 = w[i3].x - w[i1].x;
        const float t1 = w[i2].y - w[i1].y, t2 = w[i3].y - w[i1].y;
        const float area = s1 * t2 - s2 * t1;
        // A triangle whose texture coordinates span no area gives no direction.
        if (area == 0) continue;
        const float r = 1.0f / area;
        // Solves the two edges for the directions in which x and y of the texture grow. Edges
        // (1,0,0) and (0,1,0) with coordinates (0,0), (1,0), (0,1) give area 1, sdir (1,0,0) and
        // tdir (0,1,0).
        const engine::Vector3 sdir = (e1 * t2 - e2 * t1) * r;
        const engine::Vector3 tdir = (e2 * s1 - e1 * s2) * r;
        for (std::uint32_t corner : {i1, i2, i3}) tan1[corner] += sdir, tan2[corner] += tdir;
    }
    for (std::size_t a = 0; a < count; ++a) {
        const engine::Vector3 normal = a < n.size() ? n[a].normalized() : engine::Vector3{};
        // Removes the part along the normal, since the summed direction need not be perpendicular
        // to it.
        const engine::Vector3 tangent =
            (tan1[a] - normal * engine::Vector3::dot(normal, tan1[a])).normalized();
        // Mirrored texture coordinates turn tan2 against the cross product, which gives -1.
        const float handedness =
            engine::Vector3::dot(engine::Vector3::cross(normal, tangent), tan2[a]) < 0 ? -1.0f : 1.0f;
        tangents[a] = {tangent.x, tangent.y, tangent.z, handedness};
    }
    mesh.setTangents(std::move(tangents));
}

}  // namespace Tarnwick
