#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/Bounds.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class Camera;
class MeshRenderer;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

class PlayerController;

/// Casts the finger, the mouse or a synthetic pointer onto the play plane and hands the point to
/// the ship's flight control; the first touch after the in-play touch panel moves in starts a run.
class TouchEventCollector : public engine::Component {
public:
    engine::Ref<engine::Camera> playerCamera;
    engine::Ref<PlayerController> player;  // found at start when unset
    engine::LayerMask playerInputMask;
    bool touchIsDown = false;
    float raycastDistance = 0;  // far clip minus near clip of the camera
    bool checkForInput = false;
    bool fakeInputDown = false;
    engine::Vector3 fakeScreenPosition;  // pixels; z ignored
    bool enableMultiTouch = false;
    bool firstTouch = true;
    float firstTouchTime = 0;              // seconds since scene load at the moment of arming
    engine::Vector2 screenPointMin{0, 0};  // the touch box, in viewport units
    engine::Vector2 screenPointMax{1, 1};
    /// Keeps the box's sides in from the screen's by the plane's drawn half-width and `edgeGap`,
    /// for the window's shape and the plane flown, so that its wings never leave the screen.
    bool keepPlaneOnScreen = false;
    float edgeGap = 0;  // viewport units between a wingtip and the side of the screen

    static void describe(engine::Type<TouchEventCollector>& type);

    void awake() override;
    void start() override;
    void update() override;

    void touchDown();
    void touchUp();
    void pointerDidMove();
    void findInputPosition();
    void raycastScreenPoint(engine::Vector2 screenPoint);
    engine::Vector3 limitedScreenPoint(engine::Vector3 screenPoint) const;
    /// The box round the plane's models, from the plane's middle, as it flies level; none
    /// without a plane.
    std::optional<engine::Bounds> planeBox();
    /// The furthest viewport x on `row` that the plane's middle may take to the left or right with
    /// all of it still `edgeGap` inside the screen; none when the camera never meets the plane.
    std::optional<float> sideOfBox(const engine::Bounds& plane, float row, bool right) const;
    /// Narrows the sides of the box as the scene gave it to what keeps the plane on the screen.
    void keepBoxInsideScreen();

    void inputShouldActivate();
    void inputShouldDeactivate();
    void bonusRoundStart();
    void continueNotification();
    /// A run that ends leaves no first touch pending, so the next arming waits for a new one.
    void gameOverNotification();

private:
    void postFirstInput();
    std::optional<std::pair<engine::Vector2, engine::Vector2>> sceneBox_;  // the box as loaded
    std::vector<engine::MeshRenderer*> planeRenderers_;
    void pollFlightCursorMouse();
};

}  // namespace zorbly
