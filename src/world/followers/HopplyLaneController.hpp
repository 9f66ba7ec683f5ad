#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// Scrolls the cars of one traffic lane sideways and wraps them around; each lane's speed is
/// jittered once when it starts.
class HopplyLaneController : public engine::Component {
public:
    float laneSpeed = 1;  // units per second, may be negative
    float randomExtent = 0.1f;
    float maxX = 0;
    float minX = 0;
    std::vector<engine::Ref<engine::SceneObject>> cars;
    engine::Vector3 position;

    static void describe(engine::Type<HopplyLaneController>& type);
    void start() override;
    void update() override;
};

/// Spawns a fixed formation of three planes once, two seconds after it starts.
class FormationController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> planeTemplate;
    float zRotAdjust = 10;  // degrees

    static void describe(engine::Type<FormationController>& type);
    void start() override;
    void spawnFormation();
};

}  // namespace zorbly
