/*
 * Adds a box volume to its own object, waits one frame, then asks the volume for the point closest
 * to a spot just off boundsCenter. The answer is discarded, so a run exercises the query without
 * comparing its result.
 */
#include "math/bounds/VVBoundsTest.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "math/bounds/VVBounds.hpp"
#include "math/vectors/Vector3Extensions.hpp"

namespace Tarnwick::Tests {

ENGINE_REGISTER(VVBoundsTest);

void VVBoundsTest::describe(engine::Type<VVBoundsTest>& type) {
    type.field<&VVBoundsTest::boundsCenter>("boundsCenter")
        .field<&VVBoundsTest::boundsExtents>("boundsExtents")
        .field<&VVBoundsTest::smallPositiveVector>("smallPositiveVector");
}

engine::Routine VVBoundsTest::Run() {
    VVBounds& volume = sceneObject().addComponent<VVBounds>();
    volume.type = VVBounds::BoundsType::AABB;
    volume.radius = 0;
    bounds = &volume;
    transform().setPosition(boundsCenter);
    volume.SetExtents(boundsExtents);
    co_await engine::nextFrame();
    TestClosestPoint();
}

void VVBoundsTest::TestClosestPoint() {
    // The reference is empty until Run has added the volume. With the default fields the query
    // point is (10.001, -9.999, -9.999).
    if (bounds) (void)bounds->GetClosestPointAABB(boundsCenter + smallPositiveVector);
}

bool VVBoundsTest::TestIsEqual(engine::Vector3 first, engine::Vector3 second) {
    return Vector3Extensions::Approximately(first, second);
}

}  // namespace Tarnwick::Tests
