#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "toolkit/input/VVGUITouch.hpp"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace Tarnwick {

/// Base of widgets that answer taps and hovering on their collider through the library's pointer
/// layer: a touch that began on it and ends on it, while it owns the touch, is a click.
class WatchForTaps : public engine::Component, public VVGUITouchReceiver {
public:
    float guiDepth = 10000;
    bool inputEnabled = true;

    static void describe(engine::Type<WatchForTaps>& type);
    ~WatchForTaps() override;

    VVGUIInputLayer GetInputLayer() override { return VVGUIInputLayer::Default; }
    VVGUIPriority GetPriorityForTouch(VVUserInput&) override { return VVGUIPriority::Active; }
    float GetHeight() override { return guiDepth; }

    virtual void Clicked() = 0;
    virtual void BeganHovering() {}
    virtual void StoppedHovering() {}

    /// This object's collider and the main camera until set.
    engine::Collider* TouchCollider();
    void TouchCollider(engine::Collider* collider) { touchCollider = collider; }
    engine::Camera* TouchCamera();
    void TouchCamera(engine::Camera* camera) { touchCamera = camera; }
    bool InputEnabled() const { return inputEnabled; }
    /// A change lets go of every followed touch first.
    void InputEnabled(bool enabled);

    void update() override;
    void onDestroy() override { ResetTouches(); }
    void TouchUpdated(VVTouch& touch);
    void ResetTouches();
    bool IsHovering() const { return hovering_; }
    std::size_t WatchedTouches() const { return watchingTouches.size(); }

private:
    struct Watched {
        std::shared_ptr<VVTouch> touch;
        InputEvent<VVTouch>::Id subscription;
    };
    void release(std::size_t index, bool leaveReceivers);

    engine::Ref<engine::Collider> touchCollider;
    engine::Ref<engine::Camera> touchCamera;
    std::vector<Watched> watchingTouches;
    bool hovering_ = false;
};

}  // namespace Tarnwick
