#pragma once
#include "engine/values/Color.hpp"
#include "engine/values/Matrix4x4.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

/// Where editor gizmos draw: lines, rays, wire spheres and cubes and camera frustums, each in the
/// colour and through the matrix current when it is drawn. A world without a sink draws none.
class GizmoSink {
public:
    virtual ~GizmoSink() = default;

    virtual void drawLine(Vector3 from, Vector3 to) = 0;
    void drawRay(Vector3 from, Vector3 direction) { drawLine(from, from + direction); }
    virtual void drawWireSphere(Vector3 center, float radius) = 0;
    virtual void drawWireCube(Vector3 center, Vector3 size) = 0;
    /// A view volume with its apex at `center` looking along +z; the field of view in degrees.
    virtual void drawFrustum(Vector3 center, float fovDegrees, float maxRange, float minRange,
                             float aspect) = 0;

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    const Matrix4x4& matrix() const { return matrix_; }
    void setMatrix(const Matrix4x4& matrix) { matrix_ = matrix; }

private:
    Color color_ = Color::white();
    Matrix4x4 matrix_ = Matrix4x4::identity();
};

}  // namespace engine
