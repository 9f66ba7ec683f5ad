/*
 * Moves the plane between the fitout position and play, keeps it inside the area the touch
 * collector covers, and runs the charge sounds. The flag playerIsAtFitout guards the way out:
 * movePlayerToFitout sets it, and movePlayerToGamePlay does nothing without it. Input is ignored
 * from arrival at the fitout until movePlayerToGamePlay hands control back. The position helpers
 * work by casting rays from the main camera to the collector, and fall back to the point they were
 * given when a part is absent.
 */
#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "input/TouchEventCollector.hpp"
#include "player/MovementTouchControl.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerHooks.hpp"
#include "player/PlayerLinks.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"

namespace zorbly {

namespace {
engine::Camera* mainCamera() {
    GameController* game = GameController::instance();
    return game ? game->mainCamera.get() : nullptr;
}
}  // namespace

// Interpolates between the configured offsets for head heights 1 and 6, holding the end values
// outside that range. Height 3 gives t = 2 / 5 = 0.4, so offsets of 1 and 2 would yield 1.4.
float MovementTouchControl::fitoutOffset(int headHeight) const {
    float low = EnvironmentController::floatForKey("fitout offset for height 1");
    float high = EnvironmentController::floatForKey("fitout offset for height 6");
    float t = std::clamp((static_cast<float>(headHeight) - 1) / 5, 0.0f, 1.0f);
    return low + (high - low) * t;
}

void MovementTouchControl::movePlayerToFitout() {
    if (world().isPlaying()) stopAllRoutines();
    ignoreInput = true;
    playerIsAtFitout = true;
    fingerUptime = 0;
    GameController* game = GameController::instance();
    float offset = fitoutOffset(PlayerHooks::headHeightOf(game ? game->currentCharacterKey : std::string()));
    if (fitoutHome) {
        engine::Vector3 at = fitoutHome->transform().position() + engine::Vector3{0, offset, 0};
        transform().setPositionAndRotation(at, fitoutHome->transform().rotation());
        // The destination moves along with the plane, so a position left over from earlier play
        // does not pull it away.
        destinationPosition = at;
    }
    if (playerGeometryMount) playerGeometryMount->transform().setLocalEulerAngles(fitoutRotation);
    if (world().isPlaying()) sendMessage("playerWillMoveToFitoutPosition");
}

void MovementTouchControl::leaveFitout() {
    if (!playerIsAtFitout || !fitoutHome || !fitoutHomeExit) return;
    engine::Vector3 from = fitoutHome->transform().position();
    engine::Vector3 to = fitoutHomeExit->transform().position();
    auto* helper = Tarnwick::AnimationHelper::instance().get();
    const engine::AnimationCurve& easeIn =
        helper ? helper->easeIn : engine::AnimationCurve::linear(0, 0, 1, 1);
    // The plane glides to the exit over a quarter of a second. The end points are captured by
    // value because the callbacks outlive this call. playerIsAtFitout stays set during the glide,
    // as the final movePlayerToGamePlay needs it.
    Tarnwick::AnimationHelper::lerpMe(
        this, 0.25f, easeIn,
        [this, from, to](float v) {
            // Interpolation is not clamped, so a curve that rises above 1 can carry the plane past
            // the exit and back.
            transform().setPosition(Tarnwick::AnimationHelper::lerpNoClamp(from, to, v));
        },
        [this] {
            fingerUptime = 0;
            movePlayerToGamePlay();
            // The game-started event is logged just for games that are not daily missions.
            if (PlayerHooks::dailyMission()) return;
            if (auto* analytics = ZorblyAnalyticsController::instance()) analytics->logEventGameStarted();
        });
}

void MovementTouchControl::movePlayerToGamePlay() {
    // Makes a repeated call harmless to a game in progress: without the flag the plane is not sent
    // home again.
    if (!playerIsAtFitout) return;
    playerIsAtFitout = false;
    // Has to come before the glide below, which is started afresh.
    stopAllRoutines();
    ignoreInput = false;
    if (playerHome)
        transform().setPositionAndRotation(playerHome->transform().position(),
                                           playerHome->transform().rotation());
    if (playerGeometryMount) playerGeometryMount->transform().setLocalEulerAngles({0, 0, 0});
    if (PlayerController* p = player()) {
        // The player gets a press in either case, followed by a release if no finger is down, so
        // it ends up matching the real finger state.
        p->touchDown();
        if (!fingerDown) p->touchUp();
    }
    if (!fingerDown) {
        auto* helper = Tarnwick::AnimationHelper::instance().get();
        const engine::AnimationCurve& easeIn =
            helper ? helper->easeIn : engine::AnimationCurve::linear(0, 0, 1, 1);
        Tarnwick::AnimationHelper::lerpMe(
            this, 0.25f, easeIn,
            [this](float v) {
                // Starts from the plane's current position at each step and reads the destination
                // anew, so a destination that changes during the glide is still reached when v
                // comes to 1.
                transform().setPosition(
                    engine::Vector3::lerp(transform().position(), destinationPosition, v));
            },
            nullptr);
    }
    sendMessage("playerWillMoveToGameplayPosition");
}

// Sets the destination first, since movePlayerToGamePlay may glide towards it. With alwaysFromHome
// the flag is raised so that the guard there lets the move through even in the middle of play.
void MovementTouchControl::specialStart(bool alwaysFromHome) {
    if (bonusHome) destinationPosition = bonusHome->transform().position();
    if (alwaysFromHome) playerIsAtFitout = true;
    movePlayerToGamePlay();
}

void MovementTouchControl::dailyMissionStart() { specialStart(true); }

// Found on first use and then kept, which saves a search of the world on later calls.
TouchEventCollector* MovementTouchControl::collector() {
    if (!touchCollector) touchCollector = world().findObjectOfType<TouchEventCollector>();
    return touchCollector.get();
}

// Projects the point to the viewport, clamps it to the collector's screen limits and casts a ray
// back to find the matching world point. With a limit of 0.9, a viewport x of 1.2 becomes 0.9.
engine::Vector3 MovementTouchControl::filterPlayerPosition(engine::Vector3 position) {
    TouchEventCollector* touch = collector();
    engine::Camera* camera = mainCamera();
    if (!touch || !camera) return position;
    engine::Vector3 v = camera->worldToViewportPoint(position);
    v.x = std::max(std::min(v.x, touch->screenPointMax.x), touch->screenPointMin.x);
    v.y = std::max(std::min(v.y, touch->screenPointMax.y), touch->screenPointMin.y);
    auto hit = world().physics().raycast(camera->viewportPointToRay(v), touch->raycastDistance,
                                         touch->playerInputMask);
    // Just a hit on the collector's own object counts. On a miss or another object the input comes
    // back unchanged, and so unclamped.
    if (!hit || !hit->collider || &hit->collider->sceneObject() != &touch->sceneObject()) return position;
    return hit->point;
}

// Gives a vector relative to the camera, not a world point: the direction to the position, with
// the length measured at the bottom edge of the view. flyByKeysAndStick adds the camera's
// position. Without a camera the position is returned as it is.
engine::Vector3 MovementTouchControl::playerPosToScreenPoint(engine::Vector3 position) const {
    engine::Camera* camera = mainCamera();
    if (!camera) return position;
    return (position - camera->transform().position()).normalized() * playfieldCamDistAtViewportBottom;
}

void MovementTouchControl::measureCameraDistance() {
    TouchEventCollector* touch = collector();
    engine::Camera* camera = mainCamera();
    if (!touch || !camera) return;
    // Measures along the ray through the middle of the bottom edge. If nothing is hit, the
    // previous distance stays in use.
    auto hit = world().physics().raycast(camera->viewportPointToRay({0.5f, 0, 0}), touch->raycastDistance,
                                         touch->playerInputMask);
    if (hit) playfieldCamDistAtViewportBottom = hit->distance;
}

void MovementTouchControl::stopSounds() {
    // Cancels the pending switch first; otherwise the charge loop could begin after the sounds
    // were stopped.
    stopRoutine(startChargeLoopRoutine);
    chargeSource.stopSource();
    chargeStartSource.stopSource();
    chargeSource = {};
    chargeStartSource = {};
}

// Plays the start sound and schedules the loop for when that clip ends: a clip of 1.2 s brings the
// loop in after 1.2 s. If the start sound yields no source, no loop follows.
void MovementTouchControl::startFingerUpSound() {
    stopSounds();
    PlayerController* p = player();
    if (!p || !p->chargeUpEnabled) return;
    chargeStartSource = playerLinks::playSound(chargeStartSound);
    if (!chargeStartSource) return;
    startChargeLoopRoutine = startRoutine(switchToChargeLoop(chargeStartSource.clipLength()));
}

engine::Routine MovementTouchControl::switchToChargeLoop(float delay) {
    co_await engine::seconds(delay);
    // The start clip has run out and this routine is finishing, so both handles are dropped before
    // the loop takes over.
    chargeStartSource = {};
    startChargeLoopRoutine = {};
    chargeSource = playerLinks::playSound(chargeUpSound);
}

}  // namespace zorbly
