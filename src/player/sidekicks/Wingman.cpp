/*
 * Runs the sidekicks from the loot roll to their flight back out. WingmanController makes one from
 * an ID, sets its life and guns, and puts it in the left or right slot; its update then counts the
 * life down and sends the sidekick away. Wingman handles the guns, muzzles and the way out, and
 * sends the messages "startWingman" and "endWingman" to its object. The behaviours at the end,
 * such as TimeCat, hang their effects on those two messages. Whether guns fire follows
 * shouldBeShooting, which the shooting notifications switch.
 */
#include "player/sidekicks/Wingman.hpp"

#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/GizmoSink.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "game/GameController.hpp"
#include "goals/achievements/AchievementController.hpp"
#include "math/MathfExtensions.hpp"
#include "math/gizmos/GizmoExtensions.hpp"
#include "player/PlayerHooks.hpp"
#include "player/PlayerLinks.hpp"
#include "player/guns/AutoGun.hpp"
#include "player/pickups/PowerupController.hpp"
#include "ui/menus/MenuController.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/Movement.hpp"
#include "world/movers/ProjectileMovers.hpp"

namespace zorbly {

ENGINE_REGISTER(Wingman);
ENGINE_REGISTER(WingmanController);
ENGINE_REGISTER(TimeCat);
ENGINE_REGISTER(WingcatPointDoubler);
ENGINE_REGISTER(AbilitySidekick);
ENGINE_REGISTER(AmplifierWingcat);
ENGINE_REGISTER(RocketPuggleJr);
ENGINE_REGISTER(MissileEcho);
ENGINE_REGISTER(GunnyRabbitJr);

namespace {
void post(std::string_view name, const engine::Value& object = {}) {
    Tarnwick::NotificationServer::instance().postNotification(name, object);
}
}  // namespace

// ---- Wingman -------------------------------------------------------------------------------

void Wingman::describe(engine::Type<Wingman>& type) {
    type.field<&Wingman::statusBannerKey>("statusBannerKey")
        .field<&Wingman::mover>("mover")
        .field<&Wingman::swapper>("swapper")
        .field<&Wingman::gun>("gun")
        .field<&Wingman::gun2>("gun2")
        .field<&Wingman::gunsAlwaysFire>("gunsAlwaysFire")
        .field<&Wingman::muzzleSystems>("muzzleSystems");
}

void Wingman::start() {
    // A Movement found on the object replaces the registered mover; if there is none, the
    // registered one stays.
    if (auto* follower = getComponent<Movement>()) mover = follower;
    sendMessage("startAnimation");
}

void Wingman::follow(engine::SceneObject& mount) {
    // The cast gives null both for a missing mover and for a mover of another kind, and the mount
    // is then ignored.
    if (auto* follower = dynamic_cast<MovementPlayerTransformFollower*>(mover.get()))
        follower->followTransform = &mount;
}

// Called by mountNewWingman before the sidekick gets its mount. Guns that always fire have to be
// started here, because activateGuns leaves them alone.
void Wingman::wingmanShouldStart() {
    sendMessage("startWingman");
    if (gunsAlwaysFire) {
        for (AutoGun* g : {gun.get(), gun2.get()}) {
            if (!g) continue;
            g->restart();
            g->activateShooting(true);
        }
    }
    if (statusBannerKey) post("ShowLocalizedStatusBannerNotification", *statusBannerKey);
}

// Ends the effects and the guns first, then glides to the position in one second and switches the
// object off. Clearing wingmanActive makes the controller's tick pass over this sidekick, so its
// mover is no longer driven and does not compete with the glide.
void Wingman::moveOutToPosition(engine::Vector3 position, bool destroyOnCompletion) {
    sendMessage("endWingman");
    stopAllRoutines();
    wingmanActive = false;
    activateGuns(false);
    // activateGuns returns early for guns that always fire, so this call is what silences them.
    stopGuns();
    engine::Vector3 from = transform().position();
    // The callbacks run on later frames and test self each time, since the sidekick may be gone by
    // then.
    engine::Ref<Wingman> self = this;
    Tarnwick::AnimationHelper::lerpMe(
        this, 1.0f,
        [self, from, position](float v) {
            // The start point was taken once, before the glide: v = 0.5 is halfway between it and
            // the target, wherever the mount has moved meanwhile.
            if (self)
                self->transform().setPosition(Tarnwick::AnimationHelper::lerpNoClamp(from, position, v));
        },
        [self, destroyOnCompletion] {
            if (!self) return;
            self->activateGuns(false);
            self->sceneObject().setActive(false);
            if (destroyOnCompletion) self->world().destroy(self->sceneObject());
        });
}

// A gun is restarted when it is switched on and not when it is switched off, so each switch-on
// begins its firing afresh.
void Wingman::setGun(AutoGun* g, bool isActive) {
    if (!g) return;
    g->activateShooting(isActive);
    if (isActive) g->restart();
}

void Wingman::activateGuns(bool isActive) {
    // gun decides for the whole set: if it is unset, gun2 and the muzzles are not touched either.
    if (gunsAlwaysFire || !gun) return;
    activateMuzzles(isActive);
    setGun(gun.get(), isActive);
    setGun(gun2.get(), isActive);
}

void Wingman::stopGuns() {
    for (AutoGun* g : {gun.get(), gun2.get()})
        if (g) g->stop();
}

// The object is switched on before its system plays, and the system is stopped before its object
// is switched off. Empty entries in the list are passed over.
void Wingman::activateMuzzles(bool isActive) {
    for (auto& system : muzzleSystems) {
        if (!system) continue;
        if (isActive) {
            system->sceneObject().setActive(true);
            system->play(true);
        } else {
            system->stop(true);
            system->sceneObject().setActive(false);
        }
    }
}

void Wingman::onDrawGizmos() {
    if (engine::GizmoSink* gizmos = world().gizmos()) gizmos->setColor({0, 1, 0, 1});
    Tarnwick::GizmoExtensions::DrawCross(transform().position(), 0.1f);
}

// ---- The controller ------------------------------------------------------------------------

void WingmanController::describe(engine::Type<WingmanController>& type) {
    type.field<&WingmanController::spawnPoint>("spawnPoint", engine::required)
        .field<&WingmanController::leftWingmanMount>("leftWingmanMount", engine::required)
        .field<&WingmanController::rightWingmanMount>("rightWingmanMount", engine::required)
        .operation<&WingmanController::bootstrap>("bootstrap")
        .operation<&WingmanController::powerupWingman>("powerupWingman");
}

void WingmanController::start() {
    auto& hub = Tarnwick::NotificationServer::instance();
    // The observers are registered under this object, the same kind of key that
    // WingcatPointDoubler uses to remove its own.
    auto owner = objectRef();
    hub.addObserver(owner, "WingmanShouldUpgradeNotification", [this] { powerupWingman(); });
    hub.addObserver(owner, "PlayerDidBeginShootingNotification", [this] { startZorbly(); });
    hub.addObserver(owner, "PlayerDidFinishShootingNotification", [this] { stopZorbly(); });
    hub.addObserver(owner, "GameOverNotification", [this] { gameOverNotification(); });
    hub.addObserver(owner, "GameShouldClearNotification", [this] { gameShouldClearNotification(); });
    hub.addObserver(owner, "StartSpecificWingcatNotification",
                    [this](const engine::Value& id) { powerupWingcatFromNotification(id); });
}

// Rolls a sidekick ID from the table the environment names, with the pickup count as input, and
// may make the same sidekick twice. Without a PowerupController the count is 0.
void WingmanController::powerupWingman() {
    if (!powerups) powerups = PowerupController::instance();
    int count = powerups ? powerups->powerupsPickedUp : 0;
    const std::string_view table =
        EnvironmentController::stringForKey("powerup wingcats loot table").value_or("");
    // An owned copy, which stays valid whatever the second roll below does with the table's
    // storage.
    const std::string id(LootDropTableController::instance().dropChunkedLoot(table, count));
    if (Tarnwick::VDebug::LogsInformation())
        Tarnwick::VDebug::LogBlue("[WINGCATS] Powerup collected. Total: " + std::to_string(count));
    powerupWithID(id, false);
    // One pickup brings these two singly. Two doublers from the same pickup would each add the
    // score, making three times the normal amount, and two time cats would write the same speed
    // factor.
    if (id == "wingcat_point_doubler" || id == "wingcat_timecat") return;
    const std::string_view twice =
        LootDropTableController::instance().dropChunkedLoot("powerup_double_wingcat", count);
    if (Tarnwick::MathfExtensions::parseBool(twice)) powerupWithID(id, false);
}

void WingmanController::powerupWingcatFromNotification(const engine::Value& id) {
    // Sidekicks asked for by name are kept as the ability's reference; those from the loot roll
    // pass false and are not.
    powerupWithID(id.asText(), true);
}

// Starts from the general setting and lets one for this sidekick override it. The second key ends
// in the object's name: an object named "wingcat_timecat" looks up "wingman time to live
// wingcat_timecat". A missing special key leaves the general value.
float WingmanController::lifeFor(const engine::SceneObject& sidekick) const {
    float life = EnvironmentController::floatForKey("wingman time to live");
    thread_local std::string own;  // the key, put together in room kept from call to call
    own.assign("wingman time to live ").append(sidekick.name());
    if (EnvironmentController::stringForKey(own)) life = EnvironmentController::floatForKey(own);
    return life;
}

// Counts and announces the ID, then builds the object and prepares it for a slot. The count and
// the notification come first, so they happen even if nothing can be made.
void WingmanController::powerupWithID(std::string wingcatID, bool storeWingcatReference) {
    if (auto* achievements = AchievementController::ifPresent()) achievements->CountUniqueItem(wingcatID);
    post("WingCatWithIDWasSpawned", wingcatID);
    ObjectFactory* factory = ObjectFactory::instance();
    engine::Vector3 at = spawnPoint ? spawnPoint->transform().position() : transform().position();
    engine::SceneObject* made =
        factory ? factory->createObject(wingcatID, at, engine::Quaternion::identity(), &transform())
                : nullptr;
    Wingman* wingman = made ? made->getComponent<Wingman>() : nullptr;
    if (!wingman) return;
    wingman->wingmanActive = true;
    wingman->timeToLive = lifeFor(*made);
    // The doubling comes before the percentage, which is taken from the doubled life: 10 seconds
    // become 20, and an ability value of 100 adds another 20, giving 40.
    if (PlayerHooks::modifier("BoostBosomBuddies")) wingman->timeToLive *= 2;
    if (auto m = PlayerHooks::ability(PilotAbilityType::ExtendedSidekicks))
        wingman->timeToLive += wingman->timeToLive * (*m / 100);
    // A newcomer takes over the current firing state, so one that arrives in the middle of
    // shooting does not wait for the next start notification.
    wingman->activateGuns(shouldBeShooting);
    if (storeWingcatReference) PlayerHooks::keepWingcat(wingcatID, made);
    mountNewWingman(*wingman);
}

// Fills the left slot, then the right; with both taken, the sidekick with less time left makes
// room. With 3 seconds left and 8 right, the left one goes. On a tie the right one goes, as the
// comparison is strict.
void WingmanController::mountNewWingman(Wingman& newby) {
    newby.wingmanShouldStart();
    auto take = [&newby](engine::Ref<Wingman>& slot, engine::SceneObject* mount) {
        slot = &newby;
        if (mount) newby.follow(*mount);
    };
    if (!leftWingman) return take(leftWingman, leftWingmanMount.get());
    if (!rightWingman) return take(rightWingman, rightWingmanMount.get());
    bool leftGoes = leftWingman->timeToLive < rightWingman->timeToLive;
    engine::Ref<Wingman>& slot = leftGoes ? leftWingman : rightWingman;
    // Must come before take, which overwrites this slot and with it the reference to the old
    // sidekick.
    sendAway(*slot);
    take(slot, leftGoes ? leftWingmanMount.get() : rightWingmanMount.get());
}

// Sends the sidekick back to where powerupWithID makes new ones, and has it destroyed on arrival.
void WingmanController::sendAway(Wingman& wingman) {
    engine::Vector3 to = spawnPoint ? spawnPoint->transform().position() : transform().position();
    wingman.moveOutToPosition(to, true);
}

void WingmanController::update() {
    // A long hitch costs a sidekick at most 2 seconds of life: after a 5 second frame, 2 are taken
    // off.
    float dt = std::min(world().deltaTime(), 2.0f);
    // The order matters when both run out in one frame. If both are the ability's sidekick under
    // the same name, the left one sees a twin and leaves; the right one then finds the other slot
    // empty and stays.
    tick(leftWingman, rightWingman, dt);
    tick(rightWingman, leftWingman, dt);
}

// Moves one sidekick and counts its life down, then empties the slot once the life is below zero;
// at exactly 0 it still stays.
void WingmanController::tick(engine::Ref<Wingman>& slot, const engine::Ref<Wingman>& other, float dt) {
    Wingman* wingman = slot.get();
    if (!wingman || !wingman->wingmanActive) return;
    // Comes before the pause test, so the mover is updated even while the game is paused. The life
    // stands still then, but runs on if there is no GameController.
    if (wingman->mover) wingman->mover->updateWhileAlive();
    GameController* game = GameController::instance();
    if (!game || !game->gameIsPaused) wingman->timeToLive -= dt;
    if (wingman->timeToLive >= 0) return;
    bool chibi = PlayerHooks::ability(PilotAbilityType::ChibiSidekick).has_value();
    const std::string& name = wingman->sceneObject().name();
    bool ours = chibi && PlayerHooks::wingcatIsTheAbilitys(name);
    bool twin = other && other->sceneObject().name() == name;
    // The ability's sidekick outstays its time unless its twin flies too. Its timeToLive keeps
    // falling below zero, which counts against it when mountNewWingman compares the two.
    if (ours && !twin) return;
    sendAway(*wingman);
    slot = nullptr;
    // Asked after sendAway, because the "endWingman" message can make an AbilitySidekick release
    // the reference that holdsWingcat reports on.
    if (chibi && !PlayerHooks::holdsWingcat()) post("AvailableWingcatSlotNotification");
}

void WingmanController::startZorbly() {
    // A repeated start is ignored; otherwise the guns would be restarted in the middle of firing.
    if (shouldBeShooting) return;
    shouldBeShooting = true;
    // Sidekicks on their way out have wingmanActive cleared and are not armed again.
    for (Wingman* w : {leftWingman.get(), rightWingman.get()})
        if (w && w->wingmanActive) w->activateGuns(true);
}

void WingmanController::stopZorbly() {
    shouldBeShooting = false;
    for (Wingman* w : {leftWingman.get(), rightWingman.get()})
        if (w) w->activateGuns(false);
}

void WingmanController::gameOverNotification() {
    // The slots keep their references here; tick passes over them because sendAway has cleared
    // wingmanActive.
    for (Wingman* w : {leftWingman.get(), rightWingman.get()})
        if (w) sendAway(*w);
}

// A clear sends one sidekick away: the left one if there is one.
void WingmanController::gameShouldClearNotification() {
    engine::Ref<Wingman>& slot = leftWingman ? leftWingman : rightWingman;
    if (!slot) return;
    sendAway(*slot);
    slot->timeToLive = 0;
    slot = nullptr;
}

// ---- Behaviours ----------------------------------------------------------------------------

float& TimeCat::currentTimeFactor() {
    static const engine::PerWorld<float> factor;
    static const engine::PerWorld<bool> made;
    if (!*made) {
        *factor = 1;
        *made = true;
    }
    return *factor;
}

void TimeCat::describe(engine::Type<TimeCat>& type) {
    type.field<&TimeCat::transitionTime>("transitionTime")
        .field<&TimeCat::timeFactor>("timeFactor")
        .operation<&TimeCat::startWingman>("startWingman")
        .operation<&TimeCat::endWingman>("endWingman");
}

// Eases the factor from 1 to timeFactor. With 0.7, v = 0.5 gives 1 + (0.7 - 1) * 0.5 = 0.85, and v
// = 1 gives 0.7.
void TimeCat::startWingman() {
    stopAllRoutines();
    float to = timeFactor;
    Tarnwick::AnimationHelper::lerpMe(this, transitionTime,
                                      [to](float v) { currentTimeFactor() = 1 + (to - 1) * v; });
}

// The way back runs on the run controller, so that it outlives the sidekick.
void TimeCat::endWingman() {
    // Ends a slow-down still in progress, which would otherwise write the same factor as the way
    // back.
    stopAllRoutines();
    float from = timeFactor;
    // With the default transitionTime the return takes 2 seconds, while the sidekick is destroyed
    // after its 1 second flight out. This component is the host just when there is no
    // GameController.
    engine::Component* host = GameController::instance();
    Tarnwick::AnimationHelper::lerpMe(host ? host : this, transitionTime,
                                      [from](float v) { currentTimeFactor() = from + (1 - from) * v; });
}

void WingcatPointDoubler::describe(engine::Type<WingcatPointDoubler>& type) {
    type.operation<&WingcatPointDoubler::startWingman>("startWingman")
        .operation<&WingcatPointDoubler::endWingman>("endWingman");
}

// Listens for deaths and adds the enemy's scoreValue on top of what the kill itself earns. A value
// that is not an enemy adds nothing.
void WingcatPointDoubler::startWingman() {
    Tarnwick::NotificationServer::instance().addObserver(
        objectRef(), "EnemyDidDieNotification", [](const engine::Value& enemy) {
            if (auto* e = playerLinks::enemyFrom(enemy))
                EconomyController::incrementCurrentScore(e->scoreValue);
        });
    Tarnwick::AnimationHelper::playAfterDelay(*this, 0.1f, [] {
        if (MenuController* menus = MenuController::instance()) menus->showPanelWithName("TimesTwoPanel", 0);
    });
}

void WingcatPointDoubler::endWingman() {
    // Needs the same owner and name as the registration in startWingman, or the extra score would
    // go on.
    Tarnwick::NotificationServer::instance().removeObserver(objectRef(), "EnemyDidDieNotification");
    if (MenuController* menus = MenuController::instance()) menus->hidePanelWithName("TimesTwoPanel");
}

void AbilitySidekick::describe(engine::Type<AbilitySidekick>& type) {
    type.operation<&AbilitySidekick::startWingman>("startWingman")
        .operation<&AbilitySidekick::endWingman>("endWingman");
}

// Reached through the "endWingman" message from moveOutToPosition; the slot notification in tick
// relies on this release.
void AbilitySidekick::endWingman() { PlayerHooks::releaseWingcat(); }

}  // namespace zorbly
