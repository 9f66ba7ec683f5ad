#pragma once
#include "world/movers/Movement.hpp"

namespace zorbly {

/// Eases its object towards another transform plus an offset, without the world speed.
class MovementTransformFollower : public Movement {
public:
    engine::Ref<engine::SceneObject> followTransform;
    engine::Vector3 followOffset;
    float followSpeed = 0.5f;  // seconds: the easing time constant

    static void describe(engine::Type<MovementTransformFollower>& type);
    void updateWhileAlive() override;
};

}  // namespace zorbly
