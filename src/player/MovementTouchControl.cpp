/*
 * Turns touch, key and stick input into the plane's motion and into missile charge. Touch
 * callbacks record the finger state and a destination, and updateWhileAlive later acts on both:
 * while input is held it fires any finished charge and follows the finger, otherwise it builds up
 * charge. On the PC version the keys and stick then shift the same destination, so both kinds of
 * input share one target. Input is dropped while ignoreInput is set or the game is paused, but
 * fingerDown is still kept up to date so that play can resume in the right state.
 */
#include "player/MovementTouchControl.hpp"

#include <algorithm>
#include <cmath>

#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Mathf.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerHooks.hpp"
#include "player/PlayerInput.hpp"
#include "player/guns/SaturnMissiles.hpp"

namespace zorbly {

ENGINE_REGISTER(MovementTouchControl);

namespace {

// With no GameController present the game counts as running.
bool paused() {
    GameController* game = GameController::instance();
    return game && game->gameIsPaused;
}

// Null when there is no GameController or it has no camera, so callers test the result before
// using it.
engine::Camera* mainCamera() {
    GameController* game = GameController::instance();
    return game ? game->mainCamera.get() : nullptr;
}

// Clamping t means a large step lands on b and does not pass it: from 0 to 10, a t of 1.5 gives
// 10.
float lerp01(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

MovementTouchControl::MovementTouchControl() {
    fleeSpeedFactor = 1.5f;
    speedFactor = 1;
    canUpdate = true;
}

void MovementTouchControl::describe(engine::Type<MovementTouchControl>& type) {
    type.field<&MovementTouchControl::zSpeed>("zSpeed")
        .field<&MovementTouchControl::playerHome>("playerHome")
        .field<&MovementTouchControl::fitoutHome>("fitoutHome")
        .field<&MovementTouchControl::bonusHome>("bonusHome")
        .field<&MovementTouchControl::playerGeometryMount>("playerGeometryMount", engine::required)
        .field<&MovementTouchControl::fitoutHomeExit>("fitoutHomeExit")
        .field<&MovementTouchControl::fitoutRotation>("fitoutRotation")
        .field<&MovementTouchControl::fingerOffsetAdjust>("fingerOffsetAdjust")
        .field<&MovementTouchControl::fingerOffsetBase>("fingerOffsetBase")
        .field<&MovementTouchControl::stickSensitivity>("stickSensitivity")
        .field<&MovementTouchControl::stickPowerCurve>("stickPowerCurve", engine::required)
        .field<&MovementTouchControl::keyboardAcceleration>("keyboardAcceleration", engine::required)
        .field<&MovementTouchControl::keyboardMaxSpeed>("keyboardMaxSpeed", engine::required)
        .field<&MovementTouchControl::screenVsPlayfieldMotion>("screenVsPlayfieldMotion")
        .field<&MovementTouchControl::distanceFromHomeCutoff>("distanceFromHomeCutoff")
        .field<&MovementTouchControl::minimumUptimeToShoot>("minimumUptimeToShoot")
        .field<&MovementTouchControl::uptimePerMissile>("uptimePerMissile")
        .field<&MovementTouchControl::missileFastChargeMultiplier>("missileFastChargeMultiplier")
        .field<&MovementTouchControl::fingerUpGun>("fingerUpGun", engine::required)
        .field<&MovementTouchControl::cameraShakeOnFingerUp>("cameraShakeOnFingerUp", engine::required)
        .field<&MovementTouchControl::chargeUpSound>("chargeUpSound")
        .field<&MovementTouchControl::chargeStartSound>("chargeStartSound")
        .operation<&MovementTouchControl::movePlayerToFitout>("movePlayerToFitout")
        .operation<&MovementTouchControl::movePlayerToGamePlay>("movePlayerToGamePlay")
        .operation<&MovementTouchControl::dailyMissionStart>("dailyMissionStart")
        .operation<&MovementTouchControl::touchDown>("touchDown")
        .operation<&MovementTouchControl::touchUp>("touchUp");
}

PlayerController* MovementTouchControl::player() {
    if (!thePlayer) thePlayer = getComponent<PlayerController>();
    return thePlayer.get();
}

void MovementTouchControl::initializeMover() {
    // Looks up a tagged object just for a reference that is still unset, so one assigned
    // beforehand wins. If the tag is not found the reference stays empty, and the code that uses
    // it tests for that.
    auto home = [this](engine::Ref<engine::SceneObject>& field, std::string_view tag) {
        if (field) return;
        if (engine::SceneObject* found = world().findWithTag(tag)) field = found;
    };
    home(playerHome, "playerHome");
    home(fitoutHome, "fitoutHome");
    home(bonusHome, "bonusHome");
    home(fitoutHomeExit, "fitoutExit");
    Tarnwick::VDebug::LogPink("initializeMover CAN UPDATE FALSE!!!!!!");
    canUpdate = false;
    auto& hub = Tarnwick::NotificationServer::instance();
    auto owner = objectRef();
    hub.addObserver(owner, "GameShouldClearNotification", [this] { gameClear(); });
    hub.addObserver(owner, "FirstPlayerInputNotification", [this] { leaveFitout(); });
    // Bonus rounds and continues pass false, so they move the plane only if it is still at the
    // fitout position. The tutorial passes true and restarts from playerHome in either case.
    hub.addObserver(owner, "BonusRoundWillStartNotification", [this] { specialStart(false); });
    hub.addObserver(owner, "ContinueWillStartNotification", [this] { specialStart(false); });
    hub.addObserver(owner, "TutorialWillStartNotification", [this] { specialStart(true); });
    hub.addObserver(owner, "ControlStylePreferencesDidChangeNotification", [this] { readControlStyle(); });
    hub.addObserver(owner, "PlayerShouldMoveToFitoutPosition", [this] { movePlayerToFitout(); });
    hub.addObserver(owner, "PauseGameNotification", [this] { pauseGame(); });
    hub.addObserver(owner, "UnpauseGameNotification", [this] { unpauseGame(); });
    hub.addObserver(owner, "CameraPositionWasChanged", [this] { measureCameraDistance(); });
    // Reads the setting once now; later changes arrive through the notification registered above.
    readControlStyle();
}

void MovementTouchControl::readControlStyle() {
    auto& settings = world().platform().settings;
    // A stored 1 means direct control and any other value means relative. Without a settings store
    // the default of 1 applies, so control is direct.
    relativeControlMode = (settings ? settings->getInt("DirectControl", 1) : 1) != 1;
}

// Records where the finger points and moves nothing itself; followFinger and followDestination do
// the moving.
void MovementTouchControl::moveToPosition(engine::Vector3 worldPoint, engine::Vector3 viewportPoint) {
    destinationPosition = worldPoint;
    if (!relativeControlMode) {
        // Direct mode aims ahead of the finger along z, and further ahead the higher the finger is
        // on screen. With the defaults 0.5 and 1.5, viewport y 0 adds 0.5, y 0.5 adds 1.25 and y 1
        // adds 2.
        destinationPosition.z =
            worldPoint.z + lerp01(fingerOffsetBase, fingerOffsetBase + fingerOffsetAdjust, viewportPoint.y);
        return;
    }
    // The offset is taken on the first move after a touch and then held for the rest of that
    // touch. Taking it again on later moves would cancel the finger's motion, because the target
    // would always equal the plane's present position.
    if (!calculateRelativeOffset) return;
    relativeModeOffset = transform().position() - worldPoint;
    calculateRelativeOffset = false;
}

void MovementTouchControl::touchDown() {
    stopSounds();
    // Set before the early return, because unpauseGame and movePlayerToGamePlay read it to learn
    // whether a finger is on the screen even when the touch itself was ignored.
    fingerDown = true;
    if (ignoreInput || paused()) return;
    if (PlayerController* p = player()) p->touchDown();
    // Makes the next moveToPosition measure a new offset, so in relative mode the plane does not
    // jump to the finger.
    calculateRelativeOffset = true;
}

void MovementTouchControl::touchUp() {
    // Cleared even while paused, so a finger lifted during a pause is not reported as down again
    // by unpauseGame.
    fingerDown = false;
    if (ignoreInput || paused()) return;
    PlayerController* p = player();
    if (!p) return;
    p->touchUp();
    if (!p->isDead) startFingerUpSound();
}

void MovementTouchControl::updateWhileAlive() {
    if (ignoreInput || paused()) return;
    PlayerInput input = PlayerInput::current();
    // The fire control counts as a held finger for the charge, but followFinger still needs a real
    // finger before it moves the plane.
    bool held = fingerDown || input.fireHeld;
    if (held) {
        releaseMissilesIfCharged();
        followFinger();
    } else {
        chargeWhileUp();
        instantaneousVelocity = {};
    }
    // Runs after the touch handling, whether or not anything is held, so keys can steer while
    // missiles charge.
    if (EnvironmentController::isPCversion()) flyByKeysAndStick();
}

// Runs on each update with input held, but can fire just on the first one after a charge, since
// fingerUptime is set to 0 here. The charge must exceed minimumUptimeToShoot; a charge exactly
// equal to it is lost without a shot.
void MovementTouchControl::releaseMissilesIfCharged() {
    PlayerController* p = player();
    if (!p || !p->chargeUpEnabled) return;
    // The next charge has to store the camera's rest position again, as the camera may have moved
    // in the meantime.
    shakeNeedsPrep = true;
    if (fingerUptime > minimumUptimeToShoot) {
        shootFingerUpGun();
        resetCamera();
    }
    fingerUptime = 0;
}

void MovementTouchControl::followFinger() {
    if (!fingerDown) return;
    if (!relativeControlMode) return followDestination();
    engine::Vector3 here = transform().position();
    // Adds the offset held since the touch began, so the plane keeps its distance from the finger.
    // Height comes straight from the destination.
    pos = {destinationPosition.x + relativeModeOffset.x, destinationPosition.y,
           destinationPosition.z + relativeModeOffset.z};
    // This is the distance covered in this update, not divided by the frame time.
    instantaneousVelocity = pos - here;
    transform().setPosition(filterPlayerPosition(pos));
}

void MovementTouchControl::followDestination() {
    engine::Vector3 here = transform().position();
    float dt = world().deltaTime();
    // Closes a fraction of the remaining gap, so the plane slows as it gets near. A rate of 10
    // with a frame of 0.02 s covers 0.2 of the gap. The x and z axes have separate rates, and y
    // jumps straight to the target.
    pos = {lerp01(here.x, destinationPosition.x, speed * dt), destinationPosition.y,
           lerp01(here.z, destinationPosition.z, zSpeed * dt)};
    instantaneousVelocity = pos - here;
    transform().setPosition(pos);
}

// Charge seconds gained per real second. The bonuses add up and do not multiply: a multiplier of 2
// adds 1 and an ability value of 50 adds 0.5, which gives 2.5 in total.
float MovementTouchControl::chargeRate() const {
    float rate = 1;
    if (PlayerHooks::modifier("MissilesFastCharge")) rate += missileFastChargeMultiplier - 1;
    if (auto m = PlayerHooks::ability(PilotAbilityType::FastChargingMissiles)) rate += *m / 100;
    return rate;
}

void MovementTouchControl::chargeWhileUp() {
    PlayerController* p = player();
    if (!p || playerIsUnbreakable || !p->chargeUpEnabled) return;
    // Must come before shakeCamera, which places the camera relative to the position stored here.
    if (shakeNeedsPrep) prepShake();
    shakeCamera(cameraShakeOnFingerUp.evaluate(fingerUptime));
    fingerUptime += world().deltaTime() * chargeRate();
    // The full-charge particles start once the charge is worth this many missiles. With the
    // fallback of 3 and 0.5 s per missile that is just above 1.25 s, because 1.25 / 0.5 = 2.5
    // rounds to 2.
    int threshold = fingerUpGun ? fingerUpGun->minMissilesForMaxVaccuum : 3;
    if (missilesForUptime(fingerUptime) < threshold || !p->touchUpParticlesMax) return;
    p->touchUpParticlesMax->sceneObject().setActive(true);
    p->touchUpParticlesMax->play(true);
}

int MovementTouchControl::missilesForUptime(float uptime) const {
    return static_cast<int>(std::nearbyint(uptime / uptimePerMissile));
}

// Hands the charge to the gun as a missile count, set before the gun is activated and restarted. A
// charge of 2.3 s at 0.5 s per missile is 4.6, so 5 missiles. The charge is spent even when no gun
// is assigned.
void MovementTouchControl::shootFingerUpGun() {
    if (fingerUpGun) {
        fingerUpGun->missileCount = missilesForUptime(fingerUptime);
        fingerUpGun->sceneObject().setActive(true);
        fingerUpGun->activateShooting(true);
        fingerUpGun->restart();
    }
    fingerUptime = 0;
}

void MovementTouchControl::prepShake() {
    if (engine::Camera* camera = mainCamera()) cameraOriginalPosition = camera->transform().localPosition();
    shakeNeedsPrep = false;
}

// Offsets from the stored rest position, not from the current one, so repeated shakes do not add
// up and carry the camera away.
void MovementTouchControl::shakeCamera(float distance) {
    engine::Camera* camera = mainCamera();
    if (!camera) return;
    engine::Vector3 direction = world().random().onUnitSphere();
    camera->transform().setLocalPosition(cameraOriginalPosition + direction * distance);
}

void MovementTouchControl::resetCamera() {
    if (engine::Camera* camera = mainCamera()) camera->transform().setLocalPosition(cameraOriginalPosition);
}

void MovementTouchControl::flyByKeysAndStick() {
    PlayerInput input = PlayerInput::current();
    float s = PlayerStore::current().floatForKey("controllerSensitivity", 1);
    engine::Vector2 v = input.fly;
    float dt = world().deltaTime();
    if (input.lastInputType != PlayerInput::Kind::controller || input.lastFlyWasDiscrete) {
        // Shortens a diagonal so that it is no faster than a straight line: (1, 1) becomes about
        // (0.71, 0.71). Shorter inputs keep their length.
        if (v.magnitude() > 1) v = v.normalized();
        engine::Vector2 target = v * (keyboardMaxSpeed * s);
        // The velocity changes by at most keyboardAcceleration per call, so the plane also coasts
        // to a stop after the keys are released. Frame time enters just below, when velocity
        // becomes a distance.
        keyboardCurrVelocity =
            engine::Vector2::moveTowards(keyboardCurrVelocity, target, keyboardAcceleration);
        adjustedInputVector = keyboardCurrVelocity * dt;
    } else {
        float m = v.magnitude();
        // Keeps the stick's direction and replaces its length with the curve's value. If the curve
        // gives 0.36 at 0.6, then (0.6, 0) becomes (0.36, 0). The test on m avoids dividing by
        // zero with the stick at rest.
        if (m > 0) v = v * (stickPowerCurve.evaluate(m) / m);
        adjustedInputVector = v * (stickSensitivity * dt * s);
    }
    // With touch or mouse the destination belongs to moveToPosition. Returning this late still
    // lets the keyboard velocity settle.
    if (input.lastInputType == PlayerInput::Kind::mouseOrTouch) return;
    // First candidate: the input is applied along the world x and z axes of the playfield.
    engine::Vector3 a = filterPlayerPosition(
        destinationPosition + engine::Vector3{adjustedInputVector.x, 0, adjustedInputVector.y});
    engine::Vector3 b = destinationPosition;
    if (engine::Camera* camera = mainCamera()) {
        // Second candidate: the input is applied along the camera's own right and up axes.
        // transformPoint also adds the camera's position, which the vector from
        // playerPosToScreenPoint leaves out, so their sum is a world point.
        engine::Vector3 onScreen =
            camera->transform().transformPoint({adjustedInputVector.x, adjustedInputVector.y, 0});
        b = filterPlayerPosition(playerPosToScreenPoint(destinationPosition) + onScreen);
    }
    // Blends the two candidates: 0 follows the playfield axes, 1 follows the screen, and 0.5 lies
    // halfway.
    destinationPosition = engine::Vector3::lerp(a, b, screenVsPlayfieldMotion);
    followDestination();
}

void MovementTouchControl::pauseGame() {
    PlayerController* p = player();
    // Releases the touch on the player directly and leaves fingerDown set, which is how
    // unpauseGame knows to press it again.
    if (fingerDown && p) p->touchUp();
    if (p && p->touchUpParticlesMax) p->touchUpParticlesMax->stop(true);
    if (p && p->touchUpParticlesBuild) p->touchUpParticlesBuild->stop(true);
    stopSounds();
}

void MovementTouchControl::unpauseGame() {
    if (fingerDown)
        if (PlayerController* p = player()) p->touchDown();
}

void MovementTouchControl::gameClear() {
    Tarnwick::VDebug::LogPink("gameClearNotification CAN UPDATE FALSE!!!!!!");
    canUpdate = false;
    stopSounds();
}

}  // namespace zorbly
