#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/values/Bounds.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Matrix4x4.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"
#include "engine/values/Vector4.hpp"

namespace engine {

template <class T>
class Type;

/// Triangles to draw: positions, normals, colours, two UV sets, tangents and indices. A triangle
/// (a, b, c) faces along (b - a) x (c - a); only its front is drawn. Lists other than positions
/// may be empty (normals then face nowhere, colours are white).
///
/// A mesh that can be built again (a model of the content) lets go of its lists once the GPU holds
/// them, and builds them again when they are next read.
class Mesh : public Asset {
public:
    /// Fills an empty mesh with these lists, the same each time.
    using Rebuild = std::function<void(Mesh&)>;

    const std::vector<Vector3>& vertices() const { return hold().vertices_; }
    const std::vector<Vector3>& normals() const { return hold().normals_; }
    const std::vector<Color>& colors() const { return hold().colors_; }
    const std::vector<Vector2>& uv() const { return hold().uv_; }
    const std::vector<Vector2>& uv2() const { return hold().uv2_; }
    const std::vector<Vector4>& tangents() const { return hold().tangents_; }
    const std::vector<std::uint32_t>& triangles() const { return hold().triangles_; }
    /// The length of `triangles`, known without them.
    std::size_t indexCount() const { return indexCount_; }

    /// How to build the lists again; any change to the mesh after this forgets it.
    void setRebuild(Rebuild rebuild) { rebuild_ = std::move(rebuild); }
    /// Frees the lists if they can be built again: for the renderer, once it has uploaded them.
    void letGo() const;
    bool holdsLists() const { return !released_; }

    void setVertices(std::vector<Vector3> vertices);
    void setNormals(std::vector<Vector3> normals);
    void setColors(std::vector<Color> colors);
    void setUv(std::vector<Vector2> uv);
    void setUv2(std::vector<Vector2> uv);
    void setTangents(std::vector<Vector4> tangents);
    /// Three indices a triangle. Throws std::out_of_range for an index past the vertices.
    void setTriangles(std::vector<std::uint32_t> triangles);
    void clear();

    /// Each vertex's normal: the normalised sum of the faces it belongs to, weighted by their area.
    void recalculateNormals();
    void recalculateBounds();
    /// The box around the vertices in the mesh's own space, as last recalculated.
    const Bounds& bounds() const { return bounds_; }

    /// One mesh of several, each moved by its matrix: for baking models and static scenery.
    struct Part {
        const Mesh* mesh = nullptr;
        Matrix4x4 transform = Matrix4x4::identity();
    };
    void combine(std::span<const Part> parts);

    /// Moves on with every change, so the renderer knows when to upload again.
    std::uint32_t version() const { return version_; }

    static void describe(Type<Mesh>& type);

private:
    void changed() { ++version_; }
    const Mesh& hold() const {
        if (released_) restore();
        return *this;
    }
    void restore() const;
    /// Before a change: the lists in hand, and no longer those the rebuild makes.
    void own() {
        hold();
        rebuild_ = nullptr;
    }
    mutable std::vector<Vector3> vertices_;
    mutable std::vector<Vector3> normals_;
    mutable std::vector<Color> colors_;
    mutable std::vector<Vector2> uv_;
    mutable std::vector<Vector2> uv2_;
    mutable std::vector<Vector4> tangents_;
    mutable std::vector<std::uint32_t> triangles_;
    std::size_t indexCount_ = 0;
    Rebuild rebuild_;
    mutable bool released_ = false;
    Bounds bounds_;
    std::uint32_t version_ = 1;
};

}  // namespace engine
