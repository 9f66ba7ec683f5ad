/*
 * Turns presses and pointer positions into targets for the ship and announces the first press that
 * starts a run. Each position is clamped to a box in viewport units, cast from the camera onto
 * this object's own collider at play height, and the hit is sent to the flight control. Touch
 * events come in through touchDown, touchUp and pointerDidMove, while update follows a held touch
 * once inputShouldActivate has armed the collector. The box's sides are recomputed every frame
 * from the plane's models, so that its wingtips stay on the screen.
 */
#include "input/TouchEventCollector.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "input/InputNeighbours.hpp"
#include "player/MovementTouchControl.hpp"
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
        .field<&TouchEventCollector::keepPlaneOnScreen>("keepPlaneOnScreen")
        .field<&TouchEventCollector::edgeGap>("edgeGap")
        .operation<&TouchEventCollector::touchDown>("touchDown")
        .operation<&TouchEventCollector::touchUp>("touchUp")
        .operation<&TouchEventCollector::pointerDidMove>("pointerDidMove")
        .operation<&TouchEventCollector::inputShouldActivate>("inputShouldActivate")
        .operation<&TouchEventCollector::inputShouldDeactivate>("inputShouldDeactivate");
}

void TouchEventCollector::awake() { engine::Input::current().setMultiTouch(enableMultiTouch); }

void TouchEventCollector::start() {
    // Comes before keepBoxInsideScreen below, which measures the plane through this player.
    input::findPlayer(*this);
    // The height set here is also the one sideOfBox reads back to find where a view ray meets the
    // play plane.
    transform().setPosition({0, input::playFieldHeight(), 0});
    // Worked out once, so later changes to the camera's clip planes do not alter the reach of the
    // raycast.
    if (playerCamera) raycastDistance = playerCamera->farClipPlane - playerCamera->nearClipPlane;
    Tarnwick::NotificationServer& hub = Tarnwick::NotificationServer::instance();
    const engine::Ref<engine::Object> owner = objectRef();
    hub.addObserver(owner, "GameTouchInputWillMoveOutNotification", [this] { inputShouldDeactivate(); });
    hub.addObserver(owner, "GameTouchInputWillMoveInNotification", [this] { inputShouldActivate(); });
    hub.addObserver(owner, "BonusRoundWillStartNotification", [this] { bonusRoundStart(); });
    hub.addObserver(owner, "PlayerShouldContinueNotification", [this] { continueNotification(); });
    hub.addObserver(owner, "GameOverNotification", [this] { gameOverNotification(); });
    keepBoxInsideScreen();
}

void TouchEventCollector::inputShouldActivate() {
    Tarnwick::VDebug::LogRed("First touch is true!");
    firstTouch = true;
    checkForInput = true;
    // The moment of arming, from which touchDown measures how early the first press came.
    firstTouchTime = static_cast<float>(engine::World::current().timeSinceSceneLoad());
}

// Only update looks at this flag: polling and following stop, but direct calls to touchDown and
// touchUp still work.
void TouchEventCollector::inputShouldDeactivate() { checkForInput = false; }
void TouchEventCollector::bonusRoundStart() { firstTouch = false; }
void TouchEventCollector::continueNotification() { firstTouch = false; }
void TouchEventCollector::gameOverNotification() { firstTouch = false; }

void TouchEventCollector::touchDown() {
    input::shipTouchDown(*this);
    touchIsDown = true;
    // Sends a position with the press itself, so the ship need not wait for the next update.
    findInputPosition();
    // During a run a press only steers: it uses up the pending first touch without announcing
    // anything.
    if (input::runIsActive()) {
        firstTouch = false;
        return;
    }
    if (!firstTouch) return;
    // Cleared before the notification goes out, so a second press during the delay cannot announce
    // the start again.
    firstTouch = false;
    // A press 0.2 seconds after arming waits another 0.3, so the notification comes 0.5 seconds
    // after arming. From 0.45 seconds on it is posted at once.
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
    // A move without a known press counts as one, so a finger that slides in from elsewhere takes
    // control.
    if (!touchIsDown) touchDown();
}

void TouchEventCollector::update() {
    // Runs even while input is off, because the window's shape or the plane may change at any
    // time.
    keepBoxInsideScreen();
    if (!checkForInput) return;
    if (input::flightCursorIsOn()) pollFlightCursorMouse();
    // A held touch is cast again every frame, even if the finger rests.
    if (touchIsDown) findInputPosition();
}

void TouchEventCollector::pollFlightCursorMouse() {
    const engine::Input& in = engine::Input::current();
    if (!touchIsDown && in.mouseButtonDown(engine::MouseButton::left)) touchDown();
    // Tests touchIsDown afresh after the line above, so a click pressed and released within one
    // frame gives both a down and an up.
    if (touchIsDown && in.mouseButtonUp(engine::MouseButton::left)) touchUp();
}

void TouchEventCollector::findInputPosition() {
    const engine::Input& in = engine::Input::current();
    // A real touch wins over the mouse, and only the first finger steers.
    if (!in.touches().empty()) return raycastScreenPoint(in.touches().front().position);
    if (!in.mouseButton(engine::MouseButton::left)) {
        // The synthetic pointer counts only when there is neither a touch nor a held left button.
        // With none of the three, no position is sent.
        if (fakeInputDown) raycastScreenPoint(fakeScreenPosition.xy());
        return;
    }
    if (input::flightCursorIsOn()) return raycastScreenPoint(input::flightCursorScreenPoint());
    raycastScreenPoint(in.mousePosition());
}

engine::Vector3 TouchEventCollector::limitedScreenPoint(engine::Vector3 screenPoint) const {
    engine::Vector3 viewport = playerCamera->screenToViewportPoint(screenPoint);
    // The lower limit is applied last and wins if the limits cross: with a minimum of 0.6 and a
    // maximum of 0.4 the result is 0.6. The camera must be set, which raycastScreenPoint checks
    // first.
    viewport.x = std::max(std::min(viewport.x, screenPointMax.x), screenPointMin.x);
    viewport.y = std::max(std::min(viewport.y, screenPointMax.y), screenPointMin.y);
    return playerCamera->viewportToScreenPoint(viewport);
}

std::optional<engine::Bounds> TouchEventCollector::planeBox() {
    const MovementTouchControl* flight = player ? player->playerMovement.get() : nullptr;
    const engine::SceneObject* geometry = flight ? flight->playerGeometryMount.get() : nullptr;
    if (!geometry) return std::nullopt;
    // The plane's models as they fly level: a bank or a turn only narrows it.
    planeRenderers_.clear();
    geometry->getComponentsInChildren(planeRenderers_);
    const engine::Vector3 middle = geometry->transform().position();
    std::optional<engine::Bounds> box;
    for (const engine::MeshRenderer* renderer : planeRenderers_) {
        const engine::Mesh* mesh = renderer->mesh.get();
        // Hidden or meshless parts do not widen the box. If no part qualifies, the result is
        // empty.
        if (!mesh || !renderer->isActiveAndEnabled()) continue;
        const engine::Vector3 scale = renderer->transform().lossyScale();
        const engine::Bounds& local = mesh->bounds();
        // Measured from the mount and without rotation. A part 1 unit to the right of it, with
        // scale 2 and a local centre at 0.5, has its centre at 2.
        const engine::Vector3 centre =
            renderer->transform().position() - middle + engine::Vector3::scale(local.center, scale);
        // A mirrored part has a negative scale, which would give negative extents: 1.5 at scale -2
        // must count as 3.
        const engine::Vector3 extents{std::abs(local.extents.x * scale.x),
                                      std::abs(local.extents.y * scale.y),
                                      std::abs(local.extents.z * scale.z)};
        // The first part seeds the box, since starting from an empty one would draw the origin in.
        // Bounds takes a full size, hence the doubled extents.
        if (!box) box = engine::Bounds(centre, extents * 2);
        box->encapsulate(engine::Bounds(centre, extents * 2));
    }
    return box;
}

std::optional<float> TouchEventCollector::sideOfBox(const engine::Bounds& plane, float row,
                                                    bool right) const {
    const engine::Camera& camera = *playerCamera;
    const float height = transform().position().y;
    // How far out the plane shows with its middle under the viewport point (x, row).
    auto outerEdge = [&](float x) -> std::optional<float> {
        const engine::Ray ray = camera.viewportPointToRay({x, row, 0});
        // A ray almost level with the play plane has no usable crossing, and the division below
        // would blow up.
        if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
        // Steps along the ray to the play height: from y 20 down to 0 with a direction y of -0.8
        // takes 25 lengths.
        const engine::Vector3 at = ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y);
        float edge = right ? 0.0f : 1.0f;
        // The three bits of the number pick the signs of x, y and z, so corner 5 is +x, -y, +z.
        // All eight are projected because perspective decides which one shows furthest out.
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 e = plane.extents;
            const engine::Vector3 offset((corner & 1) ? e.x : -e.x, (corner & 2) ? e.y : -e.y,
                                         (corner & 4) ? e.z : -e.z);
            const float shown = camera.worldToViewportPoint(at + plane.center + offset).x;
            edge = right ? std::max(edge, shown) : std::min(edge, shown);
        }
        return edge;
    };
    // The furthest middle from which the wingtip stays `edgeGap` inside the screen.
    float inside = 0.5f, outside = right ? 1.0f : 0.0f;
    // Sixteen halvings shrink the half-screen interval to under 0.00001. If the plane shows 0.1 to
    // each side and edgeGap is 0.02, the right side settles near 0.88.
    for (int halving = 0; halving < 16; ++halving) {
        const float middle = 0.5f * (inside + outside);
        const std::optional<float> edge = outerEdge(middle);
        if (!edge) return std::nullopt;
        const bool fits = right ? *edge <= 1 - edgeGap : *edge >= edgeGap;
        (fits ? inside : outside) = middle;
    }
    // Returns the last position that was found to fit, or the screen's middle, 0.5, when none of
    // those tried did.
    return inside;
}

void TouchEventCollector::keepBoxInsideScreen() {
    if (!keepPlaneOnScreen) return;
    // The scene's own box is saved once, before the first narrowing overwrites it.
    if (!sceneBox_) sceneBox_ = std::pair{screenPointMin, screenPointMax};
    const auto [sceneMin, sceneMax] = *sceneBox_;
    // Each pass starts again from the scene's sides. Narrowing last frame's result instead could
    // never widen the box after a change to a smaller plane or a wider window.
    screenPointMin.x = sceneMin.x, screenPointMax.x = sceneMax.x;
    const std::optional<engine::Bounds> plane = playerCamera ? planeBox() : std::nullopt;
    if (!plane) return;
    // The plane shows largest on the row nearest the camera, the farther one is checked as well.
    for (const float row : {screenPointMin.y, screenPointMax.y}) {
        // The tighter limit wins: with a scene side of 0.05 and rows that ask for 0.12 and 0.08,
        // the left side becomes 0.12. A row without an answer changes nothing.
        if (const auto left = sideOfBox(*plane, row, false))
            screenPointMin.x = std::max(screenPointMin.x, *left);
        if (const auto right = sideOfBox(*plane, row, true))
            screenPointMax.x = std::min(screenPointMax.x, *right);
    }
}

// The ship flies to the clamped point on the plane, but learns where on the screen the finger really is.
void TouchEventCollector::raycastScreenPoint(engine::Vector2 screenPoint) {
    if (!playerCamera) return;
    const engine::Ray ray = playerCamera->screenPointToRay(limitedScreenPoint(screenPoint));
    const auto hit = engine::World::current().physics().raycast(ray, raycastDistance, playerInputMask);
    // Only a hit on this collector's own object counts, so another collider of the mask lying in
    // front of it blocks the move.
    if (!hit || hit->object != &sceneObject()) return;
    input::shipMoveTo(*this, hit->point, playerCamera->screenToViewportPoint(screenPoint));
}

}  // namespace zorbly
