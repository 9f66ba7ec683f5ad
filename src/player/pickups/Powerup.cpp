/*
 * Moves pickups every frame and applies each one to the player once per trip out of the pool.
 * update drives performMovement, collection enters through applyPowerupToPlayer, and oneShot
 * blocks repeats until reset clears it when the object leaves the pool. Weapons and collectables
 * take effect at once and are pooled 0.3 s later, sidekicks are pooled in the same call, and a
 * coin pays only when its flight to the wallet ends.
 */
#include "player/pickups/Powerup.hpp"
#include "player/PlayerLinks.hpp"

#include <algorithm>

#include "economy/player/EconomyController.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"
#include "player/UpgradeController.hpp"
#include "player/guns/SaturnMissiles.hpp"
#include "world/movers/Movement.hpp"

namespace zorbly {

ENGINE_REGISTER(Powerup);
ENGINE_REGISTER(PowerupCoin);
ENGINE_REGISTER(PowerupCollectable);
ENGINE_REGISTER(PowerupWeapons);
ENGINE_REGISTER(PowerupWingman);

namespace {

void post(std::string_view name) { Tarnwick::NotificationServer::instance().postNotification(name); }

void raiseMissileDamage(PlayerController& player) {
    if (player.saturnMissiles) player.saturnMissiles->increaseMissileDamage();
}

float gameSpeed() {
    GameController* game = GameController::instance();
    return game ? game->GetGamePlaySpeed() : 1.0f;
}

}  // namespace

void Powerup::describe(engine::Type<Powerup>& type) {
    type.field<&Powerup::mover>("mover").field<&Powerup::pickupSound>("pickupSound");
}

void Powerup::start() {
    // A mover that is already set wins over the Movement found on the same object. With neither,
    // the base performMovement leaves the pickup where it is.
    if (!mover) mover = getComponent<Movement>();
}

void Powerup::performMovement() {
    if (mover) mover->updatePosition();
}

void Powerup::playPowerupSound() { playerLinks::playSound(pickupSound); }

void Powerup::applyPowerupToPlayer(PlayerController& player) {
    if (oneShot) return;
    // Set before the effect runs, so a second touch raised while applyPowerup is still working
    // changes nothing.
    oneShot = true;
    applyPowerup(player);
    playPowerupSound();
    returnSelfToPool();
}

// Returns true only for the call that took the pickup, which tells the caller to schedule the
// pooling. The model is hidden while the object stays out of the pool, leaving the flash time to
// show, so reset has to switch geo on again.
bool Powerup::takeWithFlash(PlayerController& player, engine::ParticleSystem* flash,
                            engine::SceneObject* geo) {
    if (oneShot) return false;
    oneShot = true;
    playPowerupSound();
    if (flash) flash->play(true);
    if (geo) geo->setActive(false);
    applyPowerup(player);
    return true;
}

engine::Routine Powerup::poolAfter(float seconds) {
    co_await engine::seconds(seconds);
    returnSelfToPool();
}

// ---- Coins ---------------------------------------------------------------------------------

void PowerupCoin::describe(engine::Type<PowerupCoin>& type) {
    type.field<&PowerupCoin::coinsToPickup>("coinsToPickup")
        .field<&PowerupCoin::driftSpeed>("driftSpeed")
        .field<&PowerupCoin::coinFlash>("coinFlash")
        .field<&PowerupCoin::vaccuumDistanceVsSpeed>("vaccuumDistanceVsSpeed", engine::required)
        .field<&PowerupCoin::driftDistanceVsSpeed>("driftDistanceVsSpeed", engine::required)
        .field<&PowerupCoin::collectionAnimationDuration>("collectionAnimationDuration")
        .field<&PowerupCoin::randomDurationTweak>("randomDurationTweak")
        .field<&PowerupCoin::secondaryMovementTarget>("secondaryMovementTarget")
        .operation<&PowerupCoin::forceCoinsToPickup>("forceCoinsToPickup");
}

// A coin pooled while it flew to the wallet would come back collected, scaled and swung aside,
// and never move again: its reset puts all three back.
void PowerupCoin::reset() {
    Powerup::reset();
    forceMode = false;
    hasBeenCollected = false;
    transform().setLocalScale({1, 1, 1});
    if (secondaryMovementTarget) secondaryMovementTarget->transform().setLocalPosition({0, 0, 0});
}

void PowerupCoin::moveTowards(engine::Vector3 target, float maxStep) {
    transform().setLocalPosition(engine::Vector3::moveTowards(transform().localPosition(), target, maxStep));
}

// A collected coin is left alone here because its flight animation sets the position. forceMode is
// tested before the player's death, so forced coins still fly in after the ship is lost. Coin and
// target are compared in local coordinates, so their parents must share the same frame.
void PowerupCoin::performMovement() {
    if (hasBeenCollected) return;
    GameController* game = GameController::instance();
    if (!game || !game->playerTarget) return;
    engine::Vector3 target = game->playerTarget->transform().localPosition();
    float dt = world().deltaTime();
    // Forced coins ignore the distance curves: a driftSpeed of 2 at game speed 1 gives 10 units
    // per second at any distance.
    if (forceMode) return moveTowards(target, dt * driftSpeed * gameSpeed() * 5);
    PlayerController* player = game->player.get();
    if (!player || player->isDead) return slideAfterDeath();
    float d = engine::Vector3::distance(transform().localPosition(), target);
    // The curve turns the distance into a speed factor, and the finger chooses the curve. A factor
    // of 3 with a driftSpeed of 2 at game speed 1 moves the coin 6 units per second.
    float factor =
        player->fingerIsDown ? driftDistanceVsSpeed.evaluate(d) : vaccuumDistanceVsSpeed.evaluate(d);
    moveTowards(target, factor * dt * driftSpeed * gameSpeed());
}

// With no living player to home in on, the coin slides along -z at one unit per second times the
// game speed, until it leaves the culling bounds and is pooled.
void PowerupCoin::slideAfterDeath() {
    transform().setPosition(transform().position() +
                            engine::Vector3{0, 0, -1} * (world().deltaTime() * gameSpeed()));
    if (GameController::positionIsOutsideCullingBounds(transform().position(), false, false, false, true))
        sendMessage("returnSelfToPool");
}

void PowerupCoin::applyPowerup(PlayerController& player) { player.gainCoins(coinsToPickup); }

// Replaces the base sequence: the coin is marked as taken, two animations run side by side, and
// finishCollection pays and pools it at the end of the flight. hasBeenCollected keeps
// performMovement from pulling against the flight, and oneShot refuses a second collection
// meanwhile.
void PowerupCoin::applyPowerupToPlayer(PlayerController& player) {
    if (oneShot) return;
    hasBeenCollected = true;
    oneShot = true;
    playPowerupSound();
    if (coinFlash) coinFlash->play(true);
    auto& random = world().random();
    engine::Vector3 swing{random.range(-1.0f, 0.3f), 0, 0};
    float duration = collectionAnimationDuration;
    // With the default 0.5 and 0.05 a flight lasts 0.45 to 0.55 s, so coins taken together do not
    // all land at once.
    if (randomDurationTweak > 0.001f) duration += random.range(-randomDurationTweak, randomDurationTweak);
    engine::Vector3 start = transform().position();
    engine::Ref<engine::SceneObject> swinger = secondaryMovementTarget;
    auto* helper = Tarnwick::AnimationHelper::instance().get();
    engine::AnimationCurve easeInOut =
        helper ? helper->easeInEaseOut : engine::AnimationCurve::linear(0, 0, 1, 1);
    engine::AnimationCurve linear = helper ? helper->linear : engine::AnimationCurve::linear(0, 0, 1, 1);
    auto scaleAndSwing = [this, swinger](float scale, engine::Vector3 offset) {
        transform().setLocalScale({scale, scale, scale});
        if (swinger) swinger->transform().setLocalPosition(offset);
    };
    // Growing takes 0.3 of the duration and shrinking 0.65, together 0.95, so both are due to end
    // before the flight does and the coin is pooled. For 0.5 s that is 0.15 s from scale 1 to 2.5,
    // then 0.325 s down to 0.5, while the sideways swing goes out and comes back to zero.
    Tarnwick::AnimationHelper::lerpMe(
        this, 0.3f * duration, easeInOut,
        [scaleAndSwing, swing](float v) { scaleAndSwing(1 + 1.5f * v, swing * v); },
        [this, scaleAndSwing, swing, duration, linear] {
            Tarnwick::AnimationHelper::lerpMe(
                this, 0.65f * duration, linear,
                [scaleAndSwing, swing](float v) { scaleAndSwing(2.5f - 2 * v, swing * (1 - v)); }, nullptr);
        });
    engine::Ref<PlayerController> taker = &player;
    Tarnwick::AnimationHelper::lerpMe(
        this, duration, easeInOut,
        [this, start](float v) {
            // The anchor is read again on each step, so the coin follows a wallet display that
            // moves. Without an anchor the end equals the start: the coin stays in place but still
            // pays.
            GameController* game = GameController::instance();
            engine::Vector3 end =
                game && game->walletAnchor ? game->walletAnchor->transform().position() : start;
            transform().setPosition(Tarnwick::AnimationHelper::lerpNoClamp(start, end, v));
        },
        [this, taker] { finishCollection(taker); });
}

// The player is tested again because time has passed since the touch. If the reference is empty no
// coins are paid, yet the notification still goes out and the coin is still pooled.
void PowerupCoin::finishCollection(engine::Ref<PlayerController> player) {
    if (player) applyPowerup(*player);
    post("CoinWasPickedUpNotification");
    hasBeenCollected = false;
    transform().setLocalScale({1, 1, 1});
    returnSelfToPool();
}

// ---- Collectables, weapons and sidekicks ---------------------------------------------------

void PowerupCollectable::describe(engine::Type<PowerupCollectable>& type) {
    type.field<&PowerupCollectable::geo>("geo")
        .field<&PowerupCollectable::powerUpFlash>("powerUpFlash")
        .field<&PowerupCollectable::collectableKey>("collectableKey");
}

void PowerupCollectable::reset() {
    Powerup::reset();
    // Undoes the hiding done by takeWithFlash; without this a reused pickup would stay invisible.
    if (geo) geo->setActive(true);
    restartModelSwap();
}

void PowerupCollectable::applyPowerupToPlayer(PlayerController& player) {
    if (takeWithFlash(player, powerUpFlash.get(), geo.get())) startRoutine(poolAfter(0.3f));
}

// A key with no stored value counts as 0, so the first pickup writes 1. The new count is stored
// before the notification is posted, so observers that read it see the updated number.
void PowerupCollectable::applyPowerup(PlayerController& player) {
    int n = EconomyController::playerIntForKey(collectableKey, 0) + 1;
    EconomyController::setPlayerIntForKey(collectableKey, n);
    player.playCollectibleUpgradeParticles();
    post("CollectableWasCollectedNotification");
    Tarnwick::VDebug::LogGreen("ITEM COLLECTED! " + collectableKey + " count: " + std::to_string(n));
}

void PowerupWeapons::describe(engine::Type<PowerupWeapons>& type) {
    type.field<&PowerupWeapons::geo>("geo").field<&PowerupWeapons::powerUpFlash>("powerUpFlash");
}

void PowerupWeapons::reset() {
    Powerup::reset();
    if (geo) geo->setActive(true);
    restartModelSwap();
}

void PowerupWeapons::applyPowerup(PlayerController&) {
    if (auto upgrades = UpgradeController::instance()) upgrades->powerupPlayerWeapon();
    // PowerupController counts pickups by this notification. Coins and collectables post other
    // names and stay out of that count.
    post("PowerupWasPickedUp");
}

void PowerupWeapons::applyPowerupToPlayer(PlayerController& player) {
    // Leaving here on a repeated touch keeps the particles, the missile damage and the pooling to
    // one go per pickup.
    if (!takeWithFlash(player, powerUpFlash.get(), geo.get())) return;
    player.playWeaponUpgradeParticles();
    raiseMissileDamage(player);
    startRoutine(poolAfter(0.3f));
}

void PowerupWingman::describe(engine::Type<PowerupWingman>&) {}

void PowerupWingman::reset() {
    Powerup::reset();
    restartModelSwap();
}

// Reached through the base applyPowerupToPlayer, so oneShot has already been set and the pooling
// follows directly. The missile damage is raised here because this class has no collection
// override of its own; a player without saturnMissiles simply gets no raise.
void PowerupWingman::applyPowerup(PlayerController& player) {
    post("WingmanShouldUpgradeNotification");
    post("PowerupWasPickedUp");
    player.playWingcatUpgradeParticles();
    raiseMissileDamage(player);
}

}  // namespace zorbly
