#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/values/Color.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

class Mesh;

enum class Primitive : std::uint8_t { box, wedge, cylinder, cone, sphere };

/// One coloured primitive of a model. Each shape fits a unit box around its centre before `size`
/// stretches it: a wedge is a box whose top slopes down to its +z edge; cylinders and cones stand
/// along y, the cone's tip up.
struct ModelPart {
    Primitive shape = Primitive::box;
    Vector3 size{1, 1, 1};
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Color colour{1, 1, 1, 1};
    int segments = 8;  // around round shapes
    int rings = 4;     // from pole to pole of a sphere
    /// Also adds the part mirrored across these planes of the model: x = 0, y = 0, z = 0.
    bool mirrorX = false;
    bool mirrorY = false;
    bool mirrorZ = false;
};

/// Bakes a list of primitives into one flat-shaded mesh: each face has its own corners, so it reads
/// as one colour under the lights, and faces outwards.
class ModelBaker {
public:
    void add(const ModelPart& part);
    std::size_t triangleCount() const { return triangles_.size() / 3; }
    /// Fills `mesh` with what was added.
    void bakeInto(Mesh& mesh) const;
    /// Forgets what was added and keeps the room of its lists, for the next model.
    void clear();

private:
    void addCopy(const ModelPart& part, Vector3 mirror);
    void addFace(std::span<const Vector3> corners, Vector3 centre, Color colour);
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color> colours_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace engine
