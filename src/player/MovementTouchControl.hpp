/*
 * Holds the flight state shared by touch input, keyboard and stick input, missile charging and the
 * moves to and from the fitout position. Input callbacks write the destination and the finger
 * state, and updateWhileAlive turns them into movement. Notification handlers switch between the
 * phases, chiefly through ignoreInput and playerIsAtFitout.
 */
#pragma once
#include "engine/scene/Component.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"
#include "fx/AudioSourceController.hpp"
#include "world/movers/Movement.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class PlayerController;
class SaturnMissiles;
class SpecialCharacterController;
class TouchEventCollector;
// An enum class declared this way has int as its underlying type, so it can be stored by value
// below without its list of values.
enum class SoundEventType;

/// The mover of the player's plane: flies it under the finger (directly or relative to the first
/// touch) or by keys and stick, charges missiles while the finger is up, and moves the plane
/// between the hangar and the play start.
class MovementTouchControl : public Movement {
public:
    float zSpeed = 1;  // follow rate along world z, per second
    bool relativeControlMode = false;
    // World point the plane heads for, shared by touch, keys and the start glides.
    engine::Vector3 destinationPosition;
    engine::Ref<engine::SceneObject> playerHome;
    engine::Ref<engine::SceneObject> fitoutHome;
    engine::Ref<engine::SceneObject> bonusHome;
    engine::Ref<engine::SceneObject> playerGeometryMount;
    engine::Ref<engine::SceneObject> fitoutHomeExit;
    engine::Vector3 fitoutRotation;
    // The real finger state, kept current even while input is ignored.
    bool fingerDown = false;
    float fingerOffsetAdjust = 1.5f;
    float fingerOffsetBase = 0.5f;
    float stickSensitivity = 1;
    engine::AnimationCurve stickPowerCurve;
    float keyboardAcceleration = 0;  // per frame
    float keyboardMaxSpeed = 0;      // units per second
    engine::Vector2 keyboardCurrVelocity;
    // 0 steers along the playfield's axes, 1 along the screen's, and values between blend the two.
    float screenVsPlayfieldMotion = 0;
    // From the touched point to the plane, measured once per touch and used in relative mode.
    engine::Vector3 relativeModeOffset;
    // Sideways distance from playerHome at which PlaneYawController reaches its full yaw; at 0 or
    // below that yaw is 0.
    float distanceFromHomeCutoff = 6;
    float fingerUptime = 0;  // seconds of missile charge
    // Counted in charge seconds, which pass faster with bonuses: at a charge rate of 2, the
    // default 2 takes one real second.
    float minimumUptimeToShoot = 2;
    // Charge per missile, used as a divisor, so it must not be 0. With the default, 2 s of charge
    // is worth 4 missiles.
    float uptimePerMissile = 0.5f;
    float missileFastChargeMultiplier = 2;
    engine::Ref<SaturnMissiles> fingerUpGun;
    bool ignoreInput = false;
    bool playerIsUnbreakable = false;
    // Movement of the last follow step in world units, reset to zero while nothing is held.
    engine::Vector3 instantaneousVelocity;
    engine::AnimationCurve cameraShakeOnFingerUp;
    bool playerIsAtFitout = false;
    engine::Ref<SpecialCharacterController> specials;
    engine::Ref<PlayerController> thePlayer;
    // Set by touchDown and cleared by the first moveToPosition that takes the offset.
    bool calculateRelativeOffset = false;
    SoundEventType chargeUpSound{};
    SoundEventType chargeStartSound{};
    AudioSourceController chargeSource;
    AudioSourceController chargeStartSource;
    // The pending switch from start sound to loop, kept so that stopSounds can cancel it.
    engine::RoutineHandle startChargeLoopRoutine;
    engine::Vector3 pos;
    // True until the camera's rest position has been stored for the current charge.
    bool shakeNeedsPrep = true;
    engine::Vector2 adjustedInputVector;
    engine::Vector3 cameraOriginalPosition;
    // Stays 0 until measureCameraDistance has hit something after a CameraPositionWasChanged
    // notification.
    float playfieldCamDistAtViewportBottom = 0;
    engine::Ref<TouchEventCollector> touchCollector;

    MovementTouchControl();
    static void describe(engine::Type<MovementTouchControl>& type);

    void initializeMover() override;
    void updateWhileAlive() override;

    void touchDown();
    void touchUp();
    void moveToPosition(engine::Vector3 worldPoint, engine::Vector3 viewportPoint);
    void playerDied() { stopSounds(); }
    void dailyMissionStart();
    void movePlayerToFitout();
    void movePlayerToGamePlay();
    void shootFingerUpGun();
    float fitoutOffset(int headHeight) const;
    // Not const, because it may look up and store the touch collector.
    engine::Vector3 filterPlayerPosition(engine::Vector3 position);
    engine::Vector3 playerPosToScreenPoint(engine::Vector3 position) const;
    void resetCamera();
    void prepShake();
    void shakeCamera(float distance);
    void stopSounds();
    void startFingerUpSound();
    /// Missiles a charge of `uptime` seconds fires, halves rounding to even.
    int missilesForUptime(float uptime) const;

    // Notification handlers.
    void gameClear();
    void leaveFitout();
    void specialStart(bool alwaysFromHome);
    void pauseGame();
    void unpauseGame();
    void readControlStyle();
    void measureCameraDistance();

private:
    PlayerController* player();
    TouchEventCollector* collector();
    void releaseMissilesIfCharged();
    void followFinger();
    void chargeWhileUp();
    void flyByKeysAndStick();
    void followDestination();
    float chargeRate() const;
    engine::Routine switchToChargeLoop(float delay);
};

}  // namespace zorbly
