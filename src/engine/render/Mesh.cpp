/*
 * Holds a mesh's vertex attributes and triangle indices, and derives normals, bounds and combined
 * meshes from them. Editing methods call own() before touching the arrays and end in changed(),
 * some of them by way of recalculateBounds. A mesh with a rebuild function can drop its arrays in
 * letGo and get them back in restore.
 */
#include "engine/render/Mesh.hpp"

#include <stdexcept>

#include "engine/scene/Type.hpp"

namespace engine {

ENGINE_REGISTER(Mesh);

void Mesh::describe(Type<Mesh>&) {}

void Mesh::setVertices(std::vector<Vector3> vertices) {
    own();
    vertices_ = std::move(vertices);
    // Ends with changed(), so no separate call is needed here.
    recalculateBounds();
}

void Mesh::setNormals(std::vector<Vector3> normals) {
    own();
    normals_ = std::move(normals);
    changed();
}

void Mesh::setColors(std::vector<Color> colors) {
    own();
    colors_ = std::move(colors);
    changed();
}

void Mesh::setUv(std::vector<Vector2> uv) {
    own();
    uv_ = std::move(uv);
    changed();
}

void Mesh::setUv2(std::vector<Vector2> uv) {
    own();
    uv2_ = std::move(uv);
    changed();
}

void Mesh::setTangents(std::vector<Vector4> tangents) {
    own();
    tangents_ = std::move(tangents);
    changed();
}

void Mesh::setTriangles(std::vector<std::uint32_t> triangles) {
    own();
    // Indices are checked against the present vertices, so vertices must be set first. The check
    // runs before the assignment: a throw leaves the old triangles in place.
    for (std::uint32_t index : triangles)
        if (index >= vertices_.size())
            throw std::out_of_range("a triangle names a vertex the mesh does not have");
    // Drops an incomplete last triangle: 7 indices become 6.
    triangles.resize(triangles.size() / 3 * 3);
    triangles_ = std::move(triangles);
    indexCount_ = triangles_.size();
    changed();
}

void Mesh::clear() {
    own();
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    uv_.clear();
    uv2_.clear();
    tangents_.clear();
    triangles_.clear();
    indexCount_ = 0;
    recalculateBounds();
}

void Mesh::recalculateNormals() {
    own();
    std::vector<Vector3> sums(vertices_.size(), Vector3{});
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const Vector3 a = vertices_[triangles_[i]], b = vertices_[triangles_[i + 1]],
                      c = vertices_[triangles_[i + 2]];
        // Summing the unnormalised cross products weights each face by its area, so large faces
        // sway a shared vertex more and a triangle with no area adds nothing.
        const Vector3 face = Vector3::cross(b - a, c - a);  // its length is twice the area
        for (int k = 0; k < 3; ++k) sums[triangles_[i + k]] = sums[triangles_[i + k]] + face;
    }
    for (Vector3& n : sums) n = n.normalized();
    normals_ = std::move(sums);
    changed();
}

void Mesh::recalculateBounds() {
    own();
    if (vertices_.empty()) {
        bounds_ = Bounds{};
    } else {
        // Starts from the first vertex rather than an empty default box, so the origin is not
        // drawn in: x values 2 and 5 give a box from 2 to 5.
        bounds_ = Bounds(vertices_.front(), Vector3{});
        for (const Vector3& v : vertices_) bounds_.encapsulate(v);
    }
    changed();
}

namespace {
template <class T, class Make>
void appendOrFill(std::vector<T>& out, const std::vector<T>& source, std::size_t count, Make fallback) {
    // Adds exactly count entries, padding a short source and cutting a long one, so every
    // attribute stays in step with the vertices.
    for (std::size_t i = 0; i < count; ++i) out.push_back(i < source.size() ? source[i] : fallback());
}
}  // namespace

void Mesh::combine(std::span<const Part> parts) {
    own();
    // The result is gathered in local lists and moved in at the end, so this mesh's arrays stay
    // intact while the parts are read, even if it is one of them.
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv, uv2;
    std::vector<Vector4> tangents;
    std::vector<std::uint32_t> triangles;
    for (const Part& part : parts) {
        if (!part.mesh) continue;
        const Mesh& m = part.mesh->hold();
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const std::size_t count = m.vertices_.size();
        for (const Vector3& v : m.vertices_) vertices.push_back(part.transform.multiplyPoint3x4(v));
        for (std::size_t i = 0; i < count; ++i) {
            const Vector3 n = i < m.normals_.size() ? m.normals_[i] : Vector3{};
            normals.push_back(part.transform.multiplyVector(n).normalized());
        }
        appendOrFill(colors, m.colors_, count, [] { return Color(1, 1, 1, 1); });
        appendOrFill(uv, m.uv_, count, [] { return Vector2{}; });
        appendOrFill(uv2, m.uv2_, count, [] { return Vector2{}; });
        appendOrFill(tangents, m.tangents_, count, [] { return Vector4{}; });
        // Shifts the part's indices past the vertices already gathered: after a part with 4
        // vertices, index 2 becomes 6.
        for (std::uint32_t index : m.triangles_) triangles.push_back(base + index);
    }
    vertices_ = std::move(vertices);
    normals_ = std::move(normals);
    colors_ = std::move(colors);
    uv_ = std::move(uv);
    uv2_ = std::move(uv2);
    tangents_ = std::move(tangents);
    triangles_ = std::move(triangles);
    indexCount_ = triangles_.size();
    recalculateBounds();
}

void Mesh::letGo() const {
    // Without a rebuild function the arrays could not be recovered, so they are kept.
    if (!rebuild_ || released_) return;
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the
    // capacity. Bounds and index count stay as they are.
    for (auto* list : {&vertices_, &normals_}) std::vector<Vector3>().swap(*list);
    std::vector<Color>().swap(colors_);
    for (auto* list : {&uv_, &uv2_}) std::vector<Vector2>().swap(*list);
    std::vector<Vector4>().swap(tangents_);
    std::vector<std::uint32_t>().swap(triangles_);
    released_ = true;
}

void Mesh::restore() const {
    // The rebuild function fills a temporary mesh whose arrays are then moved in directly. Going
    // through the setters would call changed() for data that is only being brought back.
    Mesh built;
    rebuild_(built);
    vertices_ = std::move(built.vertices_);
    normals_ = std::move(built.normals_);
    colors_ = std::move(built.colors_);
    uv_ = std::move(built.uv_);
    uv2_ = std::move(built.uv2_);
    tangents_ = std::move(built.tangents_);
    triangles_ = std::move(built.triangles_);
    released_ = false;
}

}  // namespace engine
