#include "engine/render/ModelBaker.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/render/Mesh.hpp"
#include "engine/values/Matrix4x4.hpp"

namespace engine {

namespace {
constexpr float pi = 3.14159265358979f;

/// The faces of one part: their corners one after another, and how many each has. One is kept by
/// the thread and refilled for every part, so that baking a model allocates only what it keeps.
struct Faces {
    std::vector<Vector3> corners;
    std::vector<std::size_t> sizes;

    void clear() {
        corners.clear();
        sizes.clear();
    }
    void add(std::initializer_list<Vector3> face) {
        corners.insert(corners.end(), face);
        sizes.push_back(face.size());
    }
    /// Ends a face whose corners were pushed one by one since the last face ended.
    void close(std::size_t firstCorner) { sizes.push_back(corners.size() - firstCorner); }
};

void boxFaces(Faces& faces) {
    const auto c = [](float x, float y, float z) { return Vector3(x * 0.5f, y * 0.5f, z * 0.5f); };
    faces.add({c(-1, -1, -1), c(-1, 1, -1), c(1, 1, -1), c(1, -1, -1)});
    faces.add({c(-1, -1, 1), c(1, -1, 1), c(1, 1, 1), c(-1, 1, 1)});
    faces.add({c(-1, -1, -1), c(-1, -1, 1), c(-1, 1, 1), c(-1, 1, -1)});
    faces.add({c(1, -1, -1), c(1, 1, -1), c(1, 1, 1), c(1, -1, 1)});
    faces.add({c(-1, -1, -1), c(1, -1, -1), c(1, -1, 1), c(-1, -1, 1)});
    faces.add({c(-1, 1, -1), c(-1, 1, 1), c(1, 1, 1), c(1, 1, -1)});
}

void wedgeFaces(Faces& faces) {
    const auto c = [](float x, float y, float z) { return Vector3(x * 0.5f, y * 0.5f, z * 0.5f); };
    faces.add({c(-1, -1, -1), c(-1, 1, -1), c(1, 1, -1), c(1, -1, -1)});  // the tall back
    faces.add({c(-1, -1, -1), c(1, -1, -1), c(1, -1, 1), c(-1, -1, 1)});  // bottom
    faces.add({c(-1, 1, -1), c(-1, -1, 1), c(1, -1, 1), c(1, 1, -1)});    // the slope
    faces.add({c(-1, -1, -1), c(-1, -1, 1), c(-1, 1, -1)});
    faces.add({c(1, -1, -1), c(1, 1, -1), c(1, -1, 1)});
}

Vector3 around(int i, int segments, float radius, float y) {
    const float a = 2 * pi * static_cast<float>(i) / static_cast<float>(segments);
    return Vector3(std::cos(a) * radius, y, std::sin(a) * radius);
}

// The sides, then the bottom cap, then the top one (none on a cone).
void roundFaces(Faces& faces, int segments, float topRadius) {
    for (int i = 0; i < segments; ++i) {
        const Vector3 b0 = around(i, segments, 0.5f, -0.5f), b1 = around(i + 1, segments, 0.5f, -0.5f);
        const Vector3 t0 = around(i, segments, topRadius, 0.5f),
                      t1 = around(i + 1, segments, topRadius, 0.5f);
        if (topRadius > 0)
            faces.add({b0, b1, t1, t0});
        else
            faces.add({b0, b1, t0});
    }
    std::size_t first = faces.corners.size();
    for (int i = 0; i < segments; ++i) faces.corners.push_back(around(i, segments, 0.5f, -0.5f));
    faces.close(first);
    if (topRadius <= 0) return;
    first = faces.corners.size();
    for (int i = 0; i < segments; ++i) faces.corners.push_back(around(i, segments, topRadius, 0.5f));
    faces.close(first);
}

void sphereFaces(Faces& faces, int segments, int rings) {
    auto point = [&](int i, int ring) {
        const float polar = pi * static_cast<float>(ring) / static_cast<float>(rings);
        return around(i, segments, 0.5f * std::sin(polar), 0.5f * std::cos(polar));
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int i = 0; i < segments; ++i) {
            const Vector3 a = point(i, ring), b = point(i + 1, ring), c = point(i + 1, ring + 1),
                          d = point(i, ring + 1);
            if (ring == 0)
                faces.add({b, c, d});  // a triangle at the top pole
            else if (ring == rings - 1)
                faces.add({a, b, d});  // and at the bottom
            else
                faces.add({a, b, c, d});
        }
}

void facesOf(const ModelPart& part, Faces& faces) {
    const int segments = std::clamp(part.segments, 3, 64), rings = std::clamp(part.rings, 2, 32);
    switch (part.shape) {
        case Primitive::box:
            return boxFaces(faces);
        case Primitive::wedge:
            return wedgeFaces(faces);
        case Primitive::cylinder:
            return roundFaces(faces, segments, 0.5f);
        case Primitive::cone:
            return roundFaces(faces, segments, 0);
        case Primitive::sphere:
            return sphereFaces(faces, segments, rings);
    }
}
}  // namespace

void ModelBaker::add(const ModelPart& part) {
    for (int mask = 0; mask < 8; ++mask) {
        if (((mask & 1) && !part.mirrorX) || ((mask & 2) && !part.mirrorY) || ((mask & 4) && !part.mirrorZ))
            continue;
        addCopy(part,
                Vector3((mask & 1) ? -1.0f : 1.0f, (mask & 2) ? -1.0f : 1.0f, (mask & 4) ? -1.0f : 1.0f));
    }
}

void ModelBaker::addCopy(const ModelPart& part, Vector3 mirror) {
    const Matrix4x4 place =
        Matrix4x4::scale(mirror) * Matrix4x4::trs(part.position, part.rotation, part.size);
    thread_local Faces faces;
    faces.clear();
    facesOf(part, faces);
    // The mean of every corner lies strictly inside a convex shape, even where a face's plane passes
    // through the shape's centre (a wedge's slope).
    Vector3 inside;
    for (Vector3& corner : faces.corners) {
        corner = place.multiplyPoint3x4(corner);
        inside += corner;
    }
    inside /= static_cast<float>(faces.corners.size());
    std::span<const Vector3> rest = faces.corners;
    for (const std::size_t size : faces.sizes) {
        addFace(rest.first(size), inside, part.colour);
        rest = rest.subspan(size);
    }
}

void ModelBaker::addFace(std::span<const Vector3> corners, Vector3 centre, Color colour) {
    Vector3 normal = Vector3::cross(corners[1] - corners[0], corners[2] - corners[0]).normalized();
    Vector3 middle;
    for (const Vector3& c : corners) middle += c / static_cast<float>(corners.size());
    // The shapes are convex around their centre: a face whose normal points inwards is turned round.
    const bool inward = Vector3::dot(normal, middle - centre) < 0;
    if (inward) normal = -normal;
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const Vector3& c : corners) {
        vertices_.push_back(c);
        normals_.push_back(normal);
        colours_.push_back(colour);
    }
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        triangles_.push_back(base);
        triangles_.push_back(base + (inward ? i + 1 : i));
        triangles_.push_back(base + (inward ? i : i + 1));
    }
}

void ModelBaker::clear() {
    vertices_.clear();
    normals_.clear();
    colours_.clear();
    triangles_.clear();
}

void ModelBaker::bakeInto(Mesh& mesh) const {
    mesh.clear();
    mesh.setVertices(vertices_);
    mesh.setNormals(normals_);
    mesh.setColors(colours_);
    mesh.setTriangles(triangles_);
}

}  // namespace engine
