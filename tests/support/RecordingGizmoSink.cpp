/*
 * Turns gizmo calls into stored `Shape` records that a test can count and compare. Points pass
 * through the matrix in force at the call, so a later change of matrix doesn't touch shapes
 * already kept.
 */
#include "support/RecordingGizmoSink.hpp"

#include "engine/scene/World.hpp"

namespace testing_support {

RecordingGizmoSink::RecordingGizmoSink() {
    previous_ = engine::World::current().gizmos();
    engine::World::current().setGizmos(this);
}

RecordingGizmoSink::~RecordingGizmoSink() {
    // The world may already be gone when the sink dies; then there is nowhere to put the earlier
    // sink back.
    if (engine::World* world = engine::World::currentOrNull()) world->setGizmos(previous_);
}

void RecordingGizmoSink::drawLine(engine::Vector3 from, engine::Vector3 to) {
    shapes.push_back({Kind::line, world(from), world(to), 0, color()});
}

void RecordingGizmoSink::drawWireSphere(engine::Vector3 center, float radius) {
    shapes.push_back({Kind::sphere, world(center), {}, radius, color()});
}

void RecordingGizmoSink::drawWireCube(engine::Vector3 center, engine::Vector3 size) {
    // Only the centre goes through the matrix; the size is kept as passed.
    shapes.push_back({Kind::cube, world(center), size, 0, color()});
}

void RecordingGizmoSink::drawFrustum(engine::Vector3 center, float fovDegrees, float maxRange, float minRange,
                                     float aspect) {
    (void)minRange, (void)aspect;
    // For a frustum `b` holds the angle and the far range, not a point.
    shapes.push_back({Kind::frustum, world(center), {fovDegrees, maxRange, 0}, 0, color()});
}

std::vector<RecordingGizmoSink::Shape> RecordingGizmoSink::of(Kind kind) const {
    std::vector<Shape> found;
    for (const Shape& shape : shapes)
        if (shape.kind == kind) found.push_back(shape);
    return found;
}

}  // namespace testing_support
