#pragma once
#include <vector>

#include "engine/scene/GizmoSink.hpp"

namespace testing_support {

/// A gizmo sink that keeps every shape, in world space (through the matrix of its moment), with its
/// colour. Installs itself in the current world for its own life.
class RecordingGizmoSink : public engine::GizmoSink {
public:
    enum class Kind { line, sphere, cube, frustum };
    struct Shape {
        Kind kind = Kind::line;
        engine::Vector3 a, b;  // a line's ends; a sphere's or cube's centre and a cube's size in b
        float radius = 0;
        engine::Color color;
    };

    RecordingGizmoSink();
    ~RecordingGizmoSink() override;

    void drawLine(engine::Vector3 from, engine::Vector3 to) override;
    void drawWireSphere(engine::Vector3 center, float radius) override;
    void drawWireCube(engine::Vector3 center, engine::Vector3 size) override;
    void drawFrustum(engine::Vector3 center, float fovDegrees, float maxRange, float minRange,
                     float aspect) override;

    std::vector<Shape> shapes;
    std::vector<Shape> of(Kind kind) const;
    std::vector<Shape> lines() const { return of(Kind::line); }
    void clear() { shapes.clear(); }

private:
    engine::Vector3 world(engine::Vector3 p) const { return matrix().multiplyPoint3x4(p); }
    engine::GizmoSink* previous_ = nullptr;
};

}  // namespace testing_support
