#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/Type.hpp"

namespace Tarnwick {
class VVBounds;
}

namespace Tarnwick::Tests {

/// An in-scene check: builds a box volume at a known place and queries it a frame later.
class VVBoundsTest : public engine::Component {
public:
    engine::Ref<VVBounds> bounds;
    engine::Vector3 boundsCenter{10, -10, -10};
    engine::Vector3 boundsExtents{4, 2, 3};
    engine::Vector3 smallPositiveVector{0.001f, 0.001f, 0.001f};

    static void describe(engine::Type<VVBoundsTest>& type);
    void start() override { startRoutine(Run()); }
    void TestContains() {}
    void TestClosestPoint();
    static bool TestIsEqual(engine::Vector3 first, engine::Vector3 second);

private:
    engine::Routine Run();
};

}  // namespace Tarnwick::Tests
