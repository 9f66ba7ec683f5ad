#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {
class Camera;
}

namespace zorbly {

/// A backdrop quad whose picture scrolls on by itself: it moves the picture's offset on its
/// renderer's own material, and fits itself to the far plane of its camera when asked.
class BackgroundTileAnimator : public engine::Component {
public:
    float ySpeed = 0;  // picture heights a second, up the quad
    float xSpeed = 0;  // picture widths a second
    engine::Vector2 tiling{1, 1};
    /// The camera whose far plane it fills; the first camera above it when none is given.
    engine::Ref<engine::Camera> fitCamera;
    float farPlaneShare = 0.95f;  // how far out it stands, as a share of the far clip distance

    static void describe(engine::Type<BackgroundTileAnimator>& type);
    void start() override;
    void update() override;
    /// Stands the quad square to the camera near its far plane, covering the whole view.
    void placeAndSize();
    /// Fits every scrolling background at or below the object, active ones, to its camera.
    static void fitAllIn(engine::SceneObject& root);
    engine::Vector2 offset() const { return offset_; }

private:
    engine::Camera* camera();
    void apply();

    engine::Vector2 offset_{};
};

}  // namespace zorbly
