/*
 * Ends the player's run and brings the plane back. There are three endings: makeYourPeace for a
 * real death, endedDailyMission for a mission's end, and endPlayerCommand, which leaves the plane
 * unexploded. Each sets isDead first, so a run ends once, then shares endRunSteps. Clearing undoes
 * an ending, restarting sets up a fresh run, and continuing clears and then resumes with the
 * weapons as they were.
 */
#include "player/PlayerController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/KeptText.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "player/Health.hpp"
#include "player/MovementTouchControl.hpp"
#include "player/PlayerLinks.hpp"
#include "player/ShipMount.hpp"
#include "player/guns/GunBattery.hpp"
#include "player/guns/SaturnMissiles.hpp"

namespace zorbly {

namespace {
void post(std::string_view name) { Tarnwick::NotificationServer::instance().postNotification(name); }
}  // namespace

// The steps that every way of ending the player shares.
void PlayerController::endRunSteps() {
    chargeParticlesOff();
    // The message starts at the parent and climbs. Should it come back to this player, isDead is
    // already set and makeYourPeace returns.
    if (transform().parent()) transform().parent()->sceneObject().sendMessageUpwards("makeYourPeace");
    if (guns) guns->playerDeath();
}

void PlayerController::blowUpPlane() {
    sceneObject().broadcastMessage("activateSecondaryMovement", false);
    if (playerMovement) playerMovement->playerDied();
    if (mainExplosion) Tarnwick::AnimationHelper::playThenDeactivate(*mainExplosion);
    playerLinks::playSound(explosionSound);
    GameController* game = GameController::instance();
    // Has to be set before headDeathSpin runs 0.1 seconds later, which does nothing without a
    // destination.
    if (game && game->mainCamera) headDeathDestination = &game->mainCamera->sceneObject();
}

void PlayerController::makeYourPeace() {
    if (isDead) return;
    isDead = true;
    chargeParticlesOff();
    SetGoldSparkles(false);
    endRunSteps();
    recordDeath();
    if (shieldVisual) shieldVisual->setActive(false);
    blowUpPlane();
    if (deathCam) deathCam->sendMessage("prepareShot");
    Tarnwick::AnimationHelper::playAfterDelay(*this, 0.1f, [this] { planeFall(); });
    if (colliderMount) colliderMount->setActive(false);
    // With the default values the photo falls between 0.30 and 0.60 seconds after the death. By
    // then planeFall has hidden the ship, and the head, flying from about 0.1 to 0.95 seconds, is
    // on its way to the camera.
    float photo =
        deathPhotoDelay + world().random().range(-deathPhotoDelayRandomness, deathPhotoDelayRandomness);
    // The delayed step holds its own Ref and tests it when it runs, as the camera may be gone by
    // then.
    engine::Ref<engine::SceneObject> camera = deathCam;
    Tarnwick::AnimationHelper::playAfterDelay(*this, photo, [camera] {
        if (camera) camera->sendMessage("takePhoto");
    });
    post("PlayerDidDieNotification");
    if (GameController* game = GameController::instance()) game->playerDidDie();
    Tarnwick::AnimationHelper::playAfterDelay(*this, 0.1f, [this] { headDeathSpin(); });
    // The character may change during the one-second wait, so the name is taken now.
    engine::KeptText pilot(currentCharacterBaseID);  // the pilot who died, kept once for every death
    Tarnwick::AnimationHelper::playAfterDelay(*this, 1.0f, [pilot] {
        if (SoundController* sounds = SoundController::instance()) sounds->playPlayerDeathEvent(pilot);
    });
    stopPilotSounds();
}

void PlayerController::endedDailyMission() {
    // Looks like a death and posts the same notification, but records no death, takes no photo,
    // plays no pilot death sound and does not call playerDidDie.
    if (isDead) return;
    isDead = true;
    endRunSteps();
    if (shieldVisual) shieldVisual->setActive(false);
    if (playerHealth && playerHealth->shieldVisuals) playerHealth->shieldVisuals->setActive(false);
    blowUpPlane();
    if (colliderMount) colliderMount->setActive(false);
    post("PlayerDidDieNotification");
    Tarnwick::AnimationHelper::playAfterDelay(*this, 0.1f, [this] { planeFall(); });
    Tarnwick::AnimationHelper::playAfterDelay(*this, 0.1f, [this] { headDeathSpin(); });
    stopPilotSounds();
    // Last, because chargeParticlesOff in endRunSteps needs the flag still true to switch the
    // effects off.
    chargeUpEnabled = false;
}

void PlayerController::endPlayerCommand(Command&) {
    if (isDead) return;
    isDead = true;
    endRunSteps();
    if (shieldVisual) shieldVisual->setActive(false);
    if (playerMovement) playerMovement->ignoreInput = true;
    GameController* game = GameController::instance();
    if (game) game->playerDidDie();
    // The colliders stay on for another 2.5 seconds. The handle is kept because a clear within
    // that time switches them on, and this step would switch them off again.
    pendingColliderOff_ = startRoutine(colliderMountOffAfter(2.5f));
    if (game) game->startGameTerrain();
    if (shipMount) shipMount->stopShipEngine();
    SetGoldSparkles(false);
}

engine::Routine PlayerController::colliderMountOffAfter(float delay) {
    co_await engine::seconds(delay);
    if (colliderMount) colliderMount->setActive(false);
}

void PlayerController::planeFall() {
    if (!shipMount) return;
    shipMount->stopShipEngine();
    // Hidden, not destroyed: resetHead shows the mount again and restarts its engine.
    shipMount->sceneObject().setActive(false);
}

void PlayerController::headDeathSpin() {
    if (!headMount || !headDeathDestination) return;
    engine::Transform& head = headMount->transform();
    engine::Vector3 start = head.position();
    engine::Quaternion startRotation = head.rotation();
    engine::Vector3 end = headDeathDestination->transform().position();
    // Turns the head at once just to read the final rotation; the flight then sets its own
    // rotation from startRotation onwards.
    head.lookAt(end);
    engine::Quaternion endRotation = head.rotation();
    // Aims 0.2 past the camera's centre, on the side away from the start, and 0.2 below it. With
    // the camera at x 0, a head starting at x 3 ends at -0.2.
    end.x += start.x > 0 ? -0.2f : 0.2f;
    end.y -= 0.2f;
    engine::Ref<engine::SceneObject> mount = headMount;
    Tarnwick::AnimationHelper::lerpMe(
        this, 0.85f, headPopCurve,
        [mount, start, end, startRotation, endRotation](float v) {
            if (!mount) return;
            // Not clamped, so a headPopCurve that rises above 1 carries the head beyond its end
            // point.
            mount->transform().setPosition(Tarnwick::AnimationHelper::lerpNoClamp(start, end, v));
            // The rotation runs 0.1 ahead: at 0.5 it is at 0.6, and from 0.9 on it is finished.
            // The cap keeps it from turning past the end.
            mount->transform().setRotation(
                engine::Quaternion::slerp(startRotation, endRotation, std::min(1.0f, v + 0.1f)));
        },
        [mount] {
            if (mount) mount->setActive(false);
        });
}

// The clear cancels the pending collider switch-off of "endPlayer", and only that step.
void PlayerController::clearPlayerNotification() {
    Tarnwick::VDebug::LogYellow("PlayerController.clearPlayerNotification()");
    if (shieldVisual) shieldVisual->setActive(false);
    if (playerHealth) playerHealth->restart();
    if (playerMovement) playerMovement->playerDied();
    resetHead();
    chargeParticlesOff();
    // Must precede the touchUp below for a cleared plane to be treated as alive there.
    isDead = false;
    // resetHead has just switched the colliders on; a step still waiting would turn them off in
    // the middle of the next run.
    stopRoutine(pendingColliderOff_);
    if (extraLifeControl) extraLifeControl->reset();
    touchUp();
    sceneObject().broadcastMessage("activateSecondaryMovement", true);
}

// Leaves isDead as it is. Bringing a dead plane back is the clear's work, so the clear has to come
// first.
void PlayerController::restartPlayerNotification() {
    Tarnwick::VDebug::LogPink("RESTART PLAYER");
    startFlavorSounds();
    startLoopSounds();
    if (playerMovement) playerMovement->restart();
    resetHead();
    if (shieldVisual) shieldVisual->setActive(true);
    // Raised before the particles are switched off, since that call is ignored while charging up
    // is disabled, as it is after a daily mission.
    chargeUpEnabled = true;
    chargeParticlesOff();
    if (guns) guns->setGunLevelNormal();
    if (saturnMissiles) saturnMissiles->resetMissileDamage();
    killedByEnemyID.clear();
}

// A continue after "endPlayer" gives the controls back; its clear has already cancelled the
// pending switch-off of the colliders.
void PlayerController::continuePlayerNotification() {
    Tarnwick::VDebug::LogYellow("PlayerController.continuePlayerNotification()");
    // Brings the plane back to life first. Gun level, missile damage and chargeUpEnabled are not
    // reset here as they are in a restart.
    clearPlayerNotification();
    if (playerMovement) playerMovement->ignoreInput = false;
    startFlavorSounds();
    startLoopSounds();
    if (playerMovement) playerMovement->restart();
    resetHead();
    if (shieldVisual) shieldVisual->setActive(true);
    chargeParticlesOff();
}

void PlayerController::playerWillMoveToDailyMissionPosition() {
    Tarnwick::VDebug::LogYellow("PlayerController.playerWillMoveToDailyMissionPosition()");
    // Must fall before the two calls below, because both use resetHead, which would otherwise
    // leave the head and ship as they were.
    suppressHeadReset() = false;
    clearPlayerNotification();
    restartPlayerNotification();
    if (playerMovement) playerMovement->dailyMissionStart();
    // Gives a short grace period: four flashes of about 0.057 seconds each.
    unbreakableForSeconds(0.2f);
}

void PlayerController::gainCoins(int count) {
    payCoins(count);
    // The wallets are paid even without a game; only the count for the current game is then left
    // out.
    if (GameController* game = GameController::instance()) game->getCoinsInGame += count;
}

void PlayerController::playerWillMoveToFitoutPosition() {
    if (shipMount) shipMount->moveToFitout(true);
    resetHead();
    post("CycleTerrain");
}

void PlayerController::playerWillMoveToGameplayPosition() {
    Tarnwick::VDebug::LogYellow("PlayerController.playerWillMoveToGameplayPosition()");
    // Takes back just the move to the fitout; the head was already reset on the way in.
    if (shipMount) shipMount->moveToFitout(false);
}

}  // namespace zorbly
