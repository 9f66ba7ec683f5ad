#include "engine/render/ModelBaker.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.hpp"
#include "engine/values/Matrix4x4.hpp"

namespace engine {

namespace {
constexpr float pi = 3.14159265358979f;
using Polygon = std::vector<Vector3>;

std::vector<Polygon> boxFaces() {
    const auto c = [](float x, float y, float z) { return Vector3(x * 0.5f, y * 0.5f, z * 0.5f); };
    return {{c(-1, -1, -1), c(-1, 1, -1), c(1, 1, -1), c(1, -1, -1)},
            {c(-1, -1, 1), c(1, -1, 1), c(1, 1, 1), c(-1, 1, 1)},
            {c(-1, -1, -1), c(-1, -1, 1), c(-1, 1, 1), c(-1, 1, -1)},
            {c(1, -1, -1), c(1, 1, -1), c(1, 1, 1), c(1, -1, 1)},
            {c(-1, -1, -1), c(1, -1, -1), c(1, -1, 1), c(-1, -1, 1)},
            {c(-1, 1, -1), c(-1, 1, 1), c(1, 1, 1), c(1, 1, -1)}};
}

std::vector<Polygon> wedgeFaces() {
    const auto c = [](float x, float y, float z) { return Vector3(x * 0.5f, y * 0.5f, z * 0.5f); };
    return {{c(-1, -1, -1), c(-1, 1, -1), c(1, 1, -1), c(1, -1, -1)},  // the tall back
            {c(-1, -1, -1), c(1, -1, -1), c(1, -1, 1), c(-1, -1, 1)},  // bottom
            {c(-1, 1, -1), c(-1, -1, 1), c(1, -1, 1), c(1, 1, -1)},    // the slope
            {c(-1, -1, -1), c(-1, -1, 1), c(-1, 1, -1)},
            {c(1, -1, -1), c(1, 1, -1), c(1, -1, 1)}};
}

Vector3 around(int i, int segments, float radius, float y) {
    const float a = 2 * pi * static_cast<float>(i) / static_cast<float>(segments);
    return Vector3(std::cos(a) * radius, y, std::sin(a) * radius);
}

std::vector<Polygon> roundFaces(int segments, float topRadius) {
    std::vector<Polygon> faces;
    Polygon bottom, top;
    for (int i = 0; i < segments; ++i) {
        const Vector3 b0 = around(i, segments, 0.5f, -0.5f), b1 = around(i + 1, segments, 0.5f, -0.5f);
        const Vector3 t0 = around(i, segments, topRadius, 0.5f),
                      t1 = around(i + 1, segments, topRadius, 0.5f);
        if (topRadius > 0)
            faces.push_back({b0, b1, t1, t0});
        else
            faces.push_back({b0, b1, t0});
        bottom.push_back(b0);
        top.push_back(t0);
    }
    faces.push_back(bottom);
    if (topRadius > 0) faces.push_back(top);
    return faces;
}

std::vector<Polygon> sphereFaces(int segments, int rings) {
    std::vector<Polygon> faces;
    auto point = [&](int i, int ring) {
        const float polar = pi * static_cast<float>(ring) / static_cast<float>(rings);
        return around(i, segments, 0.5f * std::sin(polar), 0.5f * std::cos(polar));
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int i = 0; i < segments; ++i) {
            Polygon face{point(i, ring), point(i + 1, ring), point(i + 1, ring + 1), point(i, ring + 1)};
            if (ring == 0)
                face.erase(face.begin());  // a triangle at the top pole
            else if (ring == rings - 1)
                face.erase(face.begin() + 2);  // and at the bottom
            faces.push_back(face);
        }
    return faces;
}

std::vector<Polygon> facesOf(const ModelPart& part) {
    const int segments = std::clamp(part.segments, 3, 64), rings = std::clamp(part.rings, 2, 32);
    switch (part.shape) {
        case Primitive::box:
            return boxFaces();
        case Primitive::wedge:
            return wedgeFaces();
        case Primitive::cylinder:
            return roundFaces(segments, 0.5f);
        case Primitive::cone:
            return roundFaces(segments, 0);
        case Primitive::sphere:
            return sphereFaces(segments, rings);
    }
    return {};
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
    std::vector<Polygon> faces = facesOf(part);
    // The mean of every corner lies strictly inside a convex shape, even where a face's plane passes
    // through the shape's centre (a wedge's slope).
    Vector3 inside;
    std::size_t corners = 0;
    for (Polygon& face : faces)
        for (Vector3& corner : face) {
            corner = place.multiplyPoint3x4(corner);
            inside += corner;
            ++corners;
        }
    inside /= static_cast<float>(corners);
    for (const Polygon& face : faces) addFace(face, inside, part.colour);
}

void ModelBaker::addFace(const std::vector<Vector3>& corners, Vector3 centre, Color colour) {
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

void ModelBaker::bakeInto(Mesh& mesh) const {
    mesh.clear();
    mesh.setVertices(vertices_);
    mesh.setNormals(normals_);
    mesh.setColors(colours_);
    mesh.setTriangles(triangles_);
}

}  // namespace engine
