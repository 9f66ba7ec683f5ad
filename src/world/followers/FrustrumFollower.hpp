#pragma once
#include "engine/physics/Physics.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/Ray.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {
class Camera;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

/// Holds its object where a camera sees a fixed viewport position on the play plane: the screen
/// zones are such objects. It places itself again whenever the camera changes.
class FrustrumFollower : public engine::Component {
public:
    engine::Vector2 viewportPosition{1, 1};
    engine::Ref<engine::Camera> playerCamera;
    engine::LayerMask playerInputMask;
    engine::Ray raycastRay;
    engine::RaycastHit theHit;

    static void describe(engine::Type<FrustrumFollower>& type);
    void start() override;
    void onDrawGizmos() override;
    void setFrustrumPosition();
    /// On the next frame, once the camera has settled.
    void updateFrustrumPosition();
};

/// Holds its object at a fixed viewport position on a plane a set distance in front of a camera.
class FrustrumFollowerAtADistance : public engine::Component {
public:
    engine::Vector2 viewportPosition{1, 1};
    engine::Ref<engine::Camera> theCamera;
    float distance = 10;
    bool scaleWithUI = false;
    engine::Ray raycastRay;

    static void describe(engine::Type<FrustrumFollowerAtADistance>& type);
    void onEnable() override { setFrustrumPosition(); }
    void start() override;
    void onDrawGizmos() override;
    void setFrustrumPosition();
    void updateFrustrumPosition();
};

}  // namespace zorbly
