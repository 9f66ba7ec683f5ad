#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class Camera;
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

    void inputShouldActivate();
    void inputShouldDeactivate();
    void bonusRoundStart();
    void continueNotification();
    /// A run that ends leaves no first touch pending, so the next arming waits for a new one.
    void gameOverNotification();

private:
    void postFirstInput();
    void pollFlightCursorMouse();
};

}  // namespace zorbly
