#include "input/TouchEventCollector.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "input/InputNeighbours.hpp"
#include "player/PlayerController.hpp"

namespace zorbly {

ENGINE_REGISTER(TouchEventCollector);

namespace {
// A touch this long after arming starts the run at once; an earlier one waits for `postDelay`.
constexpr double immediateAfter = 0.45;
constexpr double postDelay = 0.5;
}  // namespace

void TouchEventCollector::describe(engine::Type<TouchEventCollector>& type) {
    type.field<&TouchEventCollector::playerCamera>("playerCamera")
        .field<&TouchEventCollector::player>("player")
        .field<&TouchEventCollector::playerInputMask>("playerInputMask")
        .field<&TouchEventCollector::enableMultiTouch>("enableMultiTouch")
        .field<&TouchEventCollector::screenPointMin>("screenPointMin")
        .field<&TouchEventCollector::screenPointMax>("screenPointMax")
        .operation<&TouchEventCollector::touchDown>("touchDown")
        .operation<&TouchEventCollector::touchUp>("touchUp")
        .operation<&TouchEventCollector::pointerDidMove>("pointerDidMove")
        .operation<&TouchEventCollector::inputShouldActivate>("inputShouldActivate")
        .operation<&TouchEventCollector::inputShouldDeactivate>("inputShouldDeactivate");
}

void TouchEventCollector::awake() { engine::Input::current().setMultiTouch(enableMultiTouch); }

void TouchEventCollector::start() {
    input::findPlayer(*this);
    transform().setPosition({0, input::playFieldHeight(), 0});
    if (playerCamera) raycastDistance = playerCamera->farClipPlane - playerCamera->nearClipPlane;
    Tarnwick::NotificationServer& hub = Tarnwick::NotificationServer::instance();
    const engine::Ref<engine::Object> owner = objectRef();
    hub.addObserver(owner, "GameTouchInputWillMoveOutNotification", [this] { inputShouldDeactivate(); });
    hub.addObserver(owner, "GameTouchInputWillMoveInNotification", [this] { inputShouldActivate(); });
    hub.addObserver(owner, "BonusRoundWillStartNotification", [this] { bonusRoundStart(); });
    hub.addObserver(owner, "PlayerShouldContinueNotification", [this] { continueNotification(); });
    hub.addObserver(owner, "GameOverNotification", [this] { gameOverNotification(); });
}

void TouchEventCollector::inputShouldActivate() {
    Tarnwick::VDebug::LogRed("First touch is true!");
    firstTouch = true;
    checkForInput = true;
    firstTouchTime = static_cast<float>(engine::World::current().timeSinceSceneLoad());
}

void TouchEventCollector::inputShouldDeactivate() { checkForInput = false; }
void TouchEventCollector::bonusRoundStart() { firstTouch = false; }
void TouchEventCollector::continueNotification() { firstTouch = false; }
void TouchEventCollector::gameOverNotification() { firstTouch = false; }

void TouchEventCollector::touchDown() {
    input::shipTouchDown(*this);
    touchIsDown = true;
    findInputPosition();
    if (input::runIsActive()) {
        firstTouch = false;
        return;
    }
    if (!firstTouch) return;
    firstTouch = false;
    const double elapsed = engine::World::current().timeSinceSceneLoad() - firstTouchTime;
    if (elapsed >= immediateAfter)
        postFirstInput();
    else
        Tarnwick::AnimationHelper::playAfterDelay(*this, static_cast<float>(postDelay - elapsed), [] {
            Tarnwick::NotificationServer::instance().postNotification("FirstPlayerInputNotification");
        });
}

void TouchEventCollector::postFirstInput() {
    Tarnwick::NotificationServer::instance().postNotification("FirstPlayerInputNotification");
}

void TouchEventCollector::touchUp() {
    if (firstTouch) return;  // a release before this arming's first press
    input::shipTouchUp(*this);
    touchIsDown = false;
}

void TouchEventCollector::pointerDidMove() {
    if (!touchIsDown) touchDown();
}

void TouchEventCollector::update() {
    if (!checkForInput) return;
    if (input::flightCursorIsOn()) pollFlightCursorMouse();
    if (touchIsDown) findInputPosition();
}

void TouchEventCollector::pollFlightCursorMouse() {
    const engine::Input& in = engine::Input::current();
    if (!touchIsDown && in.mouseButtonDown(engine::MouseButton::left)) touchDown();
    if (touchIsDown && in.mouseButtonUp(engine::MouseButton::left)) touchUp();
}

void TouchEventCollector::findInputPosition() {
    const engine::Input& in = engine::Input::current();
    if (!in.touches().empty()) return raycastScreenPoint(in.touches().front().position);
    if (!in.mouseButton(engine::MouseButton::left)) {
        if (fakeInputDown) raycastScreenPoint(fakeScreenPosition.xy());
        return;
    }
    if (input::flightCursorIsOn()) return raycastScreenPoint(input::flightCursorScreenPoint());
    raycastScreenPoint(in.mousePosition());
}

engine::Vector3 TouchEventCollector::limitedScreenPoint(engine::Vector3 screenPoint) const {
    engine::Vector3 viewport = playerCamera->screenToViewportPoint(screenPoint);
    viewport.x = std::max(std::min(viewport.x, screenPointMax.x), screenPointMin.x);
    viewport.y = std::max(std::min(viewport.y, screenPointMax.y), screenPointMin.y);
    return playerCamera->viewportToScreenPoint(viewport);
}

// The ship flies to the clamped point on the plane, but learns where on the screen the finger really is.
void TouchEventCollector::raycastScreenPoint(engine::Vector2 screenPoint) {
    if (!playerCamera) return;
    const engine::Ray ray = playerCamera->screenPointToRay(limitedScreenPoint(screenPoint));
    const auto hit = engine::World::current().physics().raycast(ray, raycastDistance, playerInputMask);
    if (!hit || hit->object != &sceneObject()) return;
    input::shipMoveTo(*this, hit->point, playerCamera->screenToViewportPoint(screenPoint));
}

}  // namespace zorbly
