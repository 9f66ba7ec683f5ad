/*
 * Wires the player's plane into the scene and turns input into shooting. start and bootstrap hook
 * up the notifications and commands that steer the run from outside; update moves the plane, tunes
 * the sound pitch to its speed and polls the fire action. Finger and fire action meet in touchDown
 * and touchUp, which switch the guns and the charge effects. isDead, gunsEnabled and
 * chargeUpEnabled are shared by these paths and decide what a later press or release may do.
 */
#include "player/PlayerController.hpp"

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "fx/DeathCameraController.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "game/GameController.hpp"
#include "player/Health.hpp"
#include "player/MovementTouchControl.hpp"
#include "player/PlayerInput.hpp"
#include "player/ShipMount.hpp"
#include "player/guns/GunBattery.hpp"
#include "player/guns/SaturnMissiles.hpp"

namespace zorbly {

ENGINE_REGISTER(PlayerController);

// Hands out a writable reference, so callers assign to the call itself, as
// playerWillMoveToDailyMissionPosition does. While the flag is true, resetHead returns at once.
bool& PlayerController::suppressHeadReset() {
    static const engine::PerWorld<bool> flag;
    return *flag;
}

// The strings are the names under which fields and operations are found, so renaming a member here
// must leave its string alone. Run state such as isDead, currentCharacterID or
// headDeathDestination is not listed.
void PlayerController::describe(engine::Type<PlayerController>& type) {
    type.field<&PlayerController::playerMovement>("playerMovement")
        .field<&PlayerController::shieldVisual>("shieldVisual")
        .field<&PlayerController::shipMount>("shipMount")
        .field<&PlayerController::headMount>("headMount")
        .field<&PlayerController::colliderMount>("colliderMount")
        .field<&PlayerController::playerHealth>("playerHealth")
        .field<&PlayerController::guns>("guns", engine::required)
        .field<&PlayerController::saturnMissiles>("saturnMissiles", engine::required)
        .field<&PlayerController::touchUpParticlesBuild>("touchUpParticlesBuild")
        .field<&PlayerController::touchUpParticlesMax>("touchUpParticlesMax")
        .field<&PlayerController::weaponUpgrade>("weaponUpgrade")
        .field<&PlayerController::wingcatUpgrade>("wingcatUpgrade")
        .field<&PlayerController::collectibleUpgrade>("collectibleUpgrade")
        .field<&PlayerController::objectiveUpgrade>("objectiveUpgrade")
        .field<&PlayerController::mainExplosion>("mainExplosion")
        .field<&PlayerController::explosionSound>("explosionSound")
        .field<&PlayerController::allShipMounts>("allShipMounts")
        .field<&PlayerController::regularMaterial>("regularMaterial")
        .field<&PlayerController::goldMaterial>("goldMaterial")
        .field<&PlayerController::flashMaterial>("flashMaterial")
        .field<&PlayerController::goldSparkles>("goldSparkles")
        .field<&PlayerController::extraLifeControl>("extraLifeControl")
        .field<&PlayerController::pitchVsVelocity>("pitchVsVelocity")
        .field<&PlayerController::killSoundWeight>("killSoundWeight")
        .field<&PlayerController::killMinRange>("killMinRange")
        .field<&PlayerController::killMaxRange>("killMaxRange")
        .field<&PlayerController::minFlavourInterval>("minFlavourInterval")
        .field<&PlayerController::maxFlavourInterval>("maxFlavourInterval")
        .field<&PlayerController::deathCam>("deathCam")
        .field<&PlayerController::deathPhotoDelay>("deathPhotoDelay")
        .field<&PlayerController::deathPhotoDelayRandomness>("deathPhotoDelayRandomness")
        .field<&PlayerController::headPopCurve>("headPopCurve")
        .operation<&PlayerController::bootstrap>("bootstrap")
        .operation<&PlayerController::bootstrapDidComplete>("bootstrapDidComplete")
        .operation<&PlayerController::makeYourPeace>("makeYourPeace")
        .operation<&PlayerController::playerWillMoveToFitoutPosition>("playerWillMoveToFitoutPosition")
        .operation<&PlayerController::playerWillMoveToGameplayPosition>("playerWillMoveToGameplayPosition")
        .operation<&PlayerController::touchDown>("touchDown")
        .operation<&PlayerController::touchUp>("touchUp")
        .operation<&PlayerController::unbreakableForSeconds>("unbreakableForSeconds")
        .operation<&PlayerController::setUnbreakable>("setUnbreakable")
        .operation<&PlayerController::resetHead>("resetHead")
        .operation<&PlayerController::clearPlayerNotification>("clearPlayerNotification")
        .operation<&PlayerController::restartPlayerNotification>("restartPlayerNotification")
        .operation<&PlayerController::continuePlayerNotification>("continuePlayerNotification");
}

void PlayerController::start() {
    godMode = false;
    unbreakable = false;
    // References that are already set are kept; only empty ones are looked up on the plane's own
    // object.
    if (!playerMovement) playerMovement = getComponent<MovementTouchControl>();
    if (!playerHealth) playerHealth = getComponent<Health>();
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.addObserver(objectRef(), "PlayerShouldContinueNotification",
                    [this] { continuePlayerNotification(); });
    hub.addObserver(objectRef(), "PlayerHeadWillChangeNotification", [this] { stopPilotSounds(); });
    hub.addObserver(objectRef(), "GameShouldClearNotification", [this] { clearPlayerNotification(); });
    hub.addObserver(objectRef(), "GameShouldRestartNotification", [this] { restartPlayerNotification(); });
    hub.addObserver(objectRef(), "EnemyDidDieNotification", [this] { playKillSound(); });
    // The head's rest pose has to be taken before a spin or the death flight moves the head,
    // because resetHead puts back exactly these two values.
    if (headMount) {
        headMountReset = headMount->transform().localPosition();
        headMountResetOilers = headMount->transform().localEulerAngles();
    }
    // The effects start switched off. Each pointer is tested, as an effect may be left unset.
    for (auto* effect :
         {mainExplosion.get(), weaponUpgrade.get(), wingcatUpgrade.get(), collectibleUpgrade.get(),
          objectiveUpgrade.get(), touchUpParticlesBuild.get(), touchUpParticlesMax.get()})
        if (effect) effect->sceneObject().setActive(false);
}

void PlayerController::bootstrap() {
    // No ship shows until changeShip switches one mount on and makes it the current shipMount.
    for (auto& mount : allShipMounts)
        if (mount) mount->sceneObject().setActive(false);
    registerCommands();
    // A camera object that is already set wins over the search. If neither exists, deathCam stays
    // empty and a death goes on without a photo.
    if (!deathCam)
        if (auto* photographer = world().findObjectOfType<DeathCameraController>())
            deathCam = &photographer->sceneObject();
    Tarnwick::NotificationServer::instance().addObserver(objectRef(), "PowerupWasPickedUp",
                                                         [this] { headSpin(); });
    chargeParticlesOff();
}

void PlayerController::bootstrapDidComplete() {
    if (playerMovement) playerMovement->fingerDown = false;
    if (guns) guns->canShoot(false);
}

void PlayerController::registerCommands() {
    auto& dispatch = CommandDispatch::dispatcher();
    engine::Ref<PlayerController> self = this;
    // Wraps a private handler so that the dispatcher can call it. The wrapper holds a Ref and
    // tests it at each call, so a command that arrives when the Ref is empty does nothing.
    auto bind = [self](void (PlayerController::*step)(Command&)) {
        return [self, step](Command& command) {
            if (self) (self.get()->*step)(command);
        };
    };
    dispatch.registerFunction("endPlayer", bind(&PlayerController::endPlayerCommand));
    dispatch.registerFunction("changeShip", bind(&PlayerController::changeShipCommand));
    dispatch.registerFunction("disableChargeUp", bind(&PlayerController::disableChargeUpCommand));
    dispatch.registerFunction("enableChargeUp", bind(&PlayerController::enableChargeUpCommand));
    dispatch.registerFunction("disableGuns", bind(&PlayerController::disableGunsCommand));
    dispatch.registerFunction("enableGuns", bind(&PlayerController::enableGunsCommand));
}

// The ship's key is the word at index 1. Without it the present ship stays.
void PlayerController::changeShipCommand(Command& command) {
    if (const std::string* key = command[1]) changeShipWithKey(*key);
}

void PlayerController::disableChargeUpCommand(Command&) {
    // The particles must go off before the flag falls: setTouchupParticlesActive returns early
    // while chargeUpEnabled is false, and the effects would stay on screen.
    chargeParticlesOff();
    chargeUpEnabled = false;
}

void PlayerController::enableChargeUpCommand(Command&) {
    // The flag comes first here for the same reason, or the call below it would do nothing.
    chargeUpEnabled = true;
    setTouchupParticlesActive(true, true);
}

void PlayerController::disableGunsCommand(Command&) {
    // The flag blocks the next touchDown, and the call below silences guns that are firing now.
    gunsEnabled = false;
    if (guns) guns->canShoot(false);
}

// Does not start the guns itself. A finger held since before the command fires again only after a
// new touchDown.
void PlayerController::enableGunsCommand(Command&) { gunsEnabled = true; }

void PlayerController::touchDown() {
    // A dead plane ignores presses, but touchUp still runs for it, so that a release after the
    // death can stop the guns.
    if (isDead) return;
    fingerIsDown = true;
    // With the guns disabled, the press still counts: the notification goes out, the charge
    // effects end and the ship is told.
    if (gunsEnabled && guns) guns->canShoot(true);
    Tarnwick::NotificationServer::instance().postNotification("PlayerDidBeginShootingNotification");
    // Stopped directly as well, because chargeParticlesOff has no effect while charging up is
    // disabled.
    if (touchUpParticlesBuild) touchUpParticlesBuild->stop(true);
    chargeParticlesOff();
    if (shipMount) shipMount->touchDown();
}

void PlayerController::touchUp() {
    // This first half runs in every state, which lets clearPlayerNotification call touchUp to lift
    // a finger whose release never came.
    if (shipMount) shipMount->touchUp();
    if (guns) guns->canShoot(false);
    fingerIsDown = false;
    Tarnwick::NotificationServer::instance().postNotification("PlayerDidFinishShootingNotification");
    GameController* game = GameController::instance();
    // Charging starts on release, and only for a living, vulnerable plane in game mode with
    // charge-up enabled. The menus and the flashing after a hit therefore show no charge effect.
    if (isDead || unbreakable || !game || !game->isInGameMode() || !chargeUpEnabled) return;
    if (!touchUpParticlesBuild) return;
    touchUpParticlesBuild->sceneObject().setActive(true);
    touchUpParticlesBuild->play(true);
}

void PlayerController::setTouchupParticlesActive(bool build, bool max) {
    // The gate holds for switching off too, so whoever clears chargeUpEnabled has to switch the
    // effects off first.
    if (!chargeUpEnabled) return;
    if (touchUpParticlesBuild) touchUpParticlesBuild->sceneObject().setActive(build);
    if (touchUpParticlesMax) touchUpParticlesMax->sceneObject().setActive(max);
}

void PlayerController::update() {
    // Without a movement control the whole frame is skipped, the fire action included.
    if (!playerMovement) return;
    // The plane moves first, so the speed read next is taken after this frame's step.
    playerMovement->updatePosition();
    filteredVelocity = playerMovement->instantaneousVelocity.magnitude();
    // The curve gives how much the pitch drops at a speed: a curve value of 0.25 yields a pitch of
    // 0.75, and 0 leaves it at 1. Guns and ship get the same pitch.
    float pitch = 1 - pitchVsVelocity.evaluate(filteredVelocity);
    if (guns) guns->currentGunSource.setPitch(pitch);
    if (shipMount) shipMount->sourceController.setPitch(pitch);
    pollFireAction();
}

// Keys, gamepads and the exhibition cabinet fire by the fire action; touch fires by the finger.
void PlayerController::pollFireAction() {
    GameController* game = GameController::instance();
    // Outside a running, unpaused game with a living plane, presses and releases of the fire
    // action are both passed over.
    if (!game || !game->isInGameMode() || game->gameIsPaused || isDead) return;
    PlayerInput input = PlayerInput::current();
    // One of the three is enough to go on: the mode set in the configuration, the PC version, or a
    // controller in use. Otherwise the finger alone fires, and polling as well would handle one
    // press twice.
    if (!ConfigurationController::DazMode() && !EnvironmentController::isPCversion() &&
        !input.controllerInUse)
        return;
    // Press is handled before release, so a tap that begins and ends within one frame leaves the
    // guns off.
    if (input.firePressed) touchDown();
    if (input.fireReleased) touchUp();
}

}  // namespace zorbly
