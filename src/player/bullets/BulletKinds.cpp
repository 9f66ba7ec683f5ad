/*
 * Gives the kinds of bullet their own flight, hit and ending by overriding steps of the base
 * bullet, and runs companions such as tow hooks and the chainsaw bubble. Blasts knock enemies
 * back, the beam switches between thin and armed, timed kinds go from a prep routine to an active
 * one, and growing kinds animate their scale. Several overrides call the base first and then undo
 * part of it, so that order must stay. Markers and blasts that can outlast a bomb are borrowed
 * from the object factory and returned by delayed callbacks.
 */
#include "player/bullets/BulletKinds.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "player/FireModes.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerLinks.hpp"
#include "player/guns/AutoGun.hpp"
#include "player/guns/ShootOnHandlers.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/pools/PooledComponent.hpp"

namespace zorbly {

ENGINE_REGISTER(BlastBullet);
ENGINE_REGISTER(BulletBomb);
ENGINE_REGISTER(BulletBombPirate);
ENGINE_REGISTER(BulletDorvik);
ENGINE_REGISTER(BulletLaserWing);
ENGINE_REGISTER(BulletPlayerLaserBeam);
ENGINE_REGISTER(BulletUfoLaser);
ENGINE_REGISTER(BulletRainbowVomit);
ENGINE_REGISTER(BulletDrYesBomb);
ENGINE_REGISTER(BulletTowTruck);
ENGINE_REGISTER(ExpandingBullet);
ENGINE_REGISTER(ExpandingBulletChainsaw);
ENGINE_REGISTER(ExplodingBullet);
ENGINE_REGISTER(SmashBullet);
ENGINE_REGISTER(TowHook);
ENGINE_REGISTER(ChainsawBubble);
ENGINE_REGISTER(BulletSpin);

namespace {
// Without an animation helper the curve is a straight line from 0 to 1, so animations still run to
// their end value.
const engine::AnimationCurve& easeInOut() {
    static const engine::AnimationCurve fallback = engine::AnimationCurve::linear(0, 0, 1, 1);
    auto helper = Tarnwick::AnimationHelper::instance();
    return helper ? helper->easeInEaseOut : fallback;
}
}  // namespace

// ---- Blasts --------------------------------------------------------------------------------

void BlastBullet::describe(engine::Type<BlastBullet>& type) {
    type.field<&BlastBullet::explosionPower>("explosionPower")
        .field<&BlastBullet::explosionDamage>("explosionDamage");
}

void BlastBullet::knockBack() {
    playerLinks::knockbackAllActiveEnemies(transform().position(), explosionPower, explosionDamage);
}

// A hit that does not stop the bullet: isExploded stays false and the visible part stays shown, so
// it flies on and can hit again. With cleanUpAfter, each hit schedules a clean-up under the same
// flight number, and the earliest one ends the flight, counted from the first hit.
void BlastBullet::pierce(engine::SceneObject& hitObject, bool placeEffectOnHit, bool cleanUpAfter) {
    enableCollider(true);
    engine::ParticleSystem* effect = playRandomExplosion();
    // The effect is null when the list is empty or an empty slot was drawn.
    if (effect && placeEffectOnHit) effect->transform().setPosition(hitObject.transform().position());
    if (cleanUpAfter) scheduleCleanUp();
    knockBack();
    playHitSound();
}

void BulletBomb::describe(engine::Type<BulletBomb>&) {}

void BulletBomb::explode(engine::SceneObject& hitObject) {
    Bullet::explode(hitObject);  // the base steps, the knock-back between the clean-up and the sound
    knockBack();
}

void BulletBombPirate::describe(engine::Type<BulletBombPirate>&) {}

// Passes through its target and leaves the effect where it already sits on the bullet, instead of
// moving it to the object that was hit.
void BulletBombPirate::explode(engine::SceneObject& hitObject) { pierce(hitObject, false, true); }

void BulletDorvik::describe(engine::Type<BulletDorvik>& type) {
    type.field<&BulletDorvik::headScalar>("headScalar");
}

void BulletDorvik::reset() {
    BulletBomb::reset();
    if (headScalar) headScalar->sceneObject().sendMessage("reset");
}

void BulletLaserWing::describe(engine::Type<BulletLaserWing>&) {}

void BulletLaserWing::reset() {
    BlastBullet::reset();
    // Forgets the object hit in the previous flight, which the pool would otherwise carry over
    // into this one.
    myHitObject = nullptr;
}

void BulletLaserWing::explode(engine::SceneObject& hitObject) {
    myHitObject = &hitObject;
    pierce(hitObject, true, true);
}

// ---- The beam ------------------------------------------------------------------------------

void BulletPlayerLaserBeam::describe(engine::Type<BulletPlayerLaserBeam>& type) {
    type.field<&BulletPlayerLaserBeam::timeEnabled>("timeEnabled")
        .field<&BulletPlayerLaserBeam::muzzleFlash>("muzzleFlash");
}

void BulletPlayerLaserBeam::activateBullet() {
    // Calls during an active beam are ignored, so they neither restart the muzzle flash nor
    // lengthen the beam.
    if (bulletIsActive) return;
    setVisibleScale({1, 1, 1});
    enableCollider(true);
    if (muzzleFlash) muzzleFlash->play(true);
    bulletIsActive = true;
    activatedTimeCounter = timeEnabled;
}

// Counts the beam down in frame time. With timeEnabled 0.05 and frames of 0.02 seconds the counter
// goes 0.03, 0.01, -0.01, and the third frame resets the beam to thin and unarmed. The object
// stays active, ready for the next activateBullet, and the early return keeps an idle beam from
// being reset every frame.
void BulletPlayerLaserBeam::bulletUpdate() {
    Bullet::bulletUpdate();
    if (activatedTimeCounter <= 0) return;
    activatedTimeCounter -= world().deltaTime();
    if (activatedTimeCounter <= 0) reset();
}

void BulletPlayerLaserBeam::reset() {
    Bullet::reset();
    setVisibleScale({0.1f, 0.1f, 1});
    // The base reset has just switched the collider on; an idle beam must not hit anything, so
    // this has to follow it.
    enableCollider(false);
    bulletIsActive = false;
    myHitObject = nullptr;
    if (muzzleFlash) muzzleFlash->stop(true);
}

void BulletPlayerLaserBeam::explode(engine::SceneObject& hitObject) {
    myHitObject = &hitObject;
    // No clean-up is scheduled: a beam outlives its hits and goes dark by its timer.
    pierce(hitObject, true, false);
}

// reset clears needsCull and cleanUp sets it, so cleanUp has to come last.
void BulletPlayerLaserBeam::playerHasDied() {
    reset();
    cleanUp();
}

// ---- Timed kinds ---------------------------------------------------------------------------

void TimedBullet::reset() {
    Bullet::reset();
    enableCollider(false);  // never armed before its prep is over
}

// The base explosion also schedules the ordinary clean-up, so a hit can end the bullet before its
// active routine does; going inactive ends that routine too.
void TimedBullet::explode(engine::SceneObject& hitObject) {
    Bullet::explode(hitObject);
    if (bullet) bullet->setActive(true);  // still seen after its hit, until its clean-up
}

// Runs as the last step of spawnBullet, after reset. A kind supplies prepare for its look during
// the prep, and active for the rest: active has to switch the collider on if the kind is to hit by
// touch, and has to finish with endNow.
void TimedBullet::bulletDidShoot() {
    prepare();
    enableCollider(false);
    startRoutine(prep());
}

engine::Routine TimedBullet::prep() {
    co_await engine::seconds(timeToPrep);
    startRoutine(active());
}

void TimedBullet::endNow() { cleanUp(); }

void BulletUfoLaser::describe(engine::Type<BulletUfoLaser>& type) {
    type.field<&BulletUfoLaser::timeToLive>("timeToLive")
        .field<&BulletUfoLaser::timeToPrep>("timeToPrep")
        .field<&BulletUfoLaser::maintainAim>("maintainAim")
        .field<&BulletUfoLaser::myParticleSystem>("myParticleSystem");
}

void BulletUfoLaser::prepare() { setVisibleScale({0.1f, 0.1f, 1}); }

engine::Routine BulletUfoLaser::active() {
    setVisibleScale({1, 1, 1});
    enableCollider(true);
    if (myParticleSystem) myParticleSystem->play(true);
    // Taken before the two frame waits below, so those frames count towards timeToLive.
    double end = world().time() + timeToLive;
    co_await engine::nextFrame();
    // Drops the aim of an earlier flight; without a player or maintainAim the beam then keeps its
    // own rotation.
    focusPoint.reset();
    GameController* game = GameController::instance();
    if (maintainAim && game && game->player) {
        float d = engine::Vector3::distance(transform().position(), game->player->transform().position());
        // The point lies straight ahead at the player's distance, not on the player. From (0, 0,
        // 0) facing along z, with the player at (3, 0, 4), d is 5 and the point is (0, 0, 5). It
        // stays fixed, so the loop below keeps the beam turned towards it even when the beam's
        // position changes, and the player can step aside.
        focusPoint = transform().position() + transform().forward() * d;
    }
    co_await engine::nextFrame();
    for (;;) {
        if (world().time() >= end) co_return endNow();
        if (focusPoint) transform().lookAt(*focusPoint);
        co_await engine::nextFrame();
    }
}

void BulletRainbowVomit::describe(engine::Type<BulletRainbowVomit>& type) {
    type.field<&BulletRainbowVomit::timeToLive>("timeToLive")
        .field<&BulletRainbowVomit::timeToPrep>("timeToPrep")
        .field<&BulletRainbowVomit::scaleLerpTime>("scaleLerpTime");
}

void BulletRainbowVomit::prepare() { setVisibleScale({1, 1, 0.01f}); }

// Grows first and arms afterwards, so timeToLive counts only the armed time, unlike in the laser
// above. With scaleLerpTime 0.5 and 0.25 seconds left, t is 0.5 and the depth 0.55. A
// scaleLerpTime of zero skips the loop, so the division never meets it.
engine::Routine BulletRainbowVomit::active() {
    double end = world().time() + scaleLerpTime;
    while (world().time() < end) {
        auto t = static_cast<float>(1 - (end - world().time()) / scaleLerpTime);
        setVisibleScale(engine::Vector3::lerp({1, 1, 0.1f}, {1, 1, 1}, t));
        co_await engine::nextFrame();
    }
    enableCollider(true);
    co_await engine::seconds(timeToLive);
    endNow();
}

void BulletDrYesBomb::describe(engine::Type<BulletDrYesBomb>& type) {
    type.field<&BulletDrYesBomb::timeToLive>("timeToLive")
        .field<&BulletDrYesBomb::timeToPrep>("timeToPrep")
        .field<&BulletDrYesBomb::targetPos>("targetPos")
        .field<&BulletDrYesBomb::explosionTemplates>("explosionTemplates");
}

void BulletDrYesBomb::bulletDidShoot() {
    TimedBullet::bulletDidShoot();
    ObjectFactory* factory = ObjectFactory::instance();
    engine::SceneObject* reticle =
        factory && factory->targetRetical ? factory->pooledObject(factory->targetRetical.get()) : nullptr;
    // Fixed at the moment of the shot: the blast lands here even if the target moves on. It is set
    // before the early returns because explodeMe needs it when there is no reticle.
    reticlePosition_ = targetPos ? targetPos->transform().position() : transform().position();
    if (!reticle) return;
    reticle->transform().setParent(nullptr);
    reticle->transform().setPosition(reticlePosition_);
    targetReticalPoolBehaviour = reticle->getComponent<TargetRetical>();
    engine::Ref<TargetRetical> marker = targetReticalPoolBehaviour;
    if (!marker) return;
    reticleLoan_ = marker->reuseIndex;
    // Captures the reticle and its loan number but not the bomb, which may be in another flight by
    // then. A reticle lent at reuse index 4 goes back after 2.5 seconds if the index is still 4;
    // at 5 it was returned earlier, and the call does nothing.
    Tarnwick::AnimationHelper::playAfterDelay(*marker, 2.5f, [marker, loan = reticleLoan_] {
        if (marker) returnIfStillLent(*marker, loan);
    });
}

// Every full return to the pool counts up the reuse index, so a reticle whose index has moved
// on since this bomb took it was returned already and may now mark another bomb's landing.
void BulletDrYesBomb::returnIfStillLent(TargetRetical& reticle, int loan) {
    if (reticle.reuseIndex == loan && reticle.sceneObject().isActiveInHierarchy()) reticle.returnSelfToPool();
}

// Works together with the 2.5 second timer: whichever comes first returns the reticle, and the
// other finds the index moved on. The timer also covers a bomb that ends before reaching this
// call.
void BulletDrYesBomb::returnReticle() {
    if (targetReticalPoolBehaviour) returnIfStillLent(*targetReticalPoolBehaviour, reticleLoan_);
    targetReticalPoolBehaviour = nullptr;
}

// Leaves the collider off; the bomb acts through the blast it places. endNow comes last because
// switching the object off ends this routine.
engine::Routine BulletDrYesBomb::active() {
    co_await engine::seconds(timeToLive);
    explodeMe();
    returnReticle();
    endNow();
}

void BulletDrYesBomb::explodeMe() {
    ObjectFactory* factory = ObjectFactory::instance();
    if (!factory) return;
    const engine::SceneObject* pattern = factory->defaultExplosionTemplate.get();
    if (!explosionTemplates.empty()) {
        int index = world().random().range(0, static_cast<int>(explosionTemplates.size()));
        // A filled list replaces the default entirely: if an empty slot is drawn there is no
        // blast, even when a default exists.
        pattern = explosionTemplates[static_cast<std::size_t>(index)].get();
    }
    engine::SceneObject* blast = pattern ? factory->pooledObject(pattern) : nullptr;
    if (!blast) return;
    blast->transform().setParent(nullptr);
    blast->transform().setPosition(reticlePosition_);
    auto* pooled = blast->getComponent<PooledComponent>();
    if (!pooled) return;
    engine::Ref<engine::SceneObject> made = blast;
    // The delay is bound to the blast and not to the bomb, which goes inactive right after this.
    // The factory is looked up again when the time comes, and both it and the blast are tested,
    // since either may be gone after five seconds.
    Tarnwick::AnimationHelper::playAfterDelay(*pooled, 5.0f, [made] {
        if (ObjectFactory* f = ObjectFactory::instance(); f && made) f->returnPooledObject(made.get());
    });
    Tarnwick::AnimationHelper::playOnNextFrame(*pooled, [made] {
        if (made) made->sendMessage("startSystem");
    });
}

// ---- Tow truck -----------------------------------------------------------------------------

void BulletTowTruck::describe(engine::Type<BulletTowTruck>& type) {
    type.field<&BulletTowTruck::towHookA>("towHookA")
        .field<&BulletTowTruck::towHookB>("towHookB")
        .field<&BulletTowTruck::boomSound>("boomSound");
}

void BulletTowTruck::reset() {
    BlastBullet::reset();
    if (towHookA) towHookA->reset();
    if (towHookB) towHookB->reset();
}

// The hit stops the truck at once, but the blast waits for the first hook. With an enemy within 15
// units, hook A goes out and back in two steps of 0.25 seconds, and asplode follows after about
// half a second. With no enemy near or no hook A it follows immediately.
void BulletTowTruck::explode(engine::SceneObject&) {
    sendDidExplode();
    isExploded = true;
    enableCollider(true);
    std::vector<EnemyController*> near = playerLinks::enemiesWithinRange(transform().position(), 15);
    if (near.empty() || !towHookA) {
        asplode();
    } else {
        engine::Ref<BulletTowTruck> self = this;
        towHookA->grabAndPull(*near[0], [self] {
            if (self) self->asplode();
        });
        // Gets no completion, so that the truck explodes once and not once per hook.
        if (near.size() > 1 && towHookB) towHookB->grabAndPull(*near[1], nullptr);
    }
    playHitSound();
}

void BulletTowTruck::asplode() {
    hideVisiblePart();
    playRandomExplosion();
    playerLinks::playSound(boomSound);
    // Scheduled here and not in explode, so the delay counts from the blast and cannot cut off the
    // hooks' pull.
    scheduleCleanUp();
    knockBack();
}

void TowHook::describe(engine::Type<TowHook>& type) {
    type.field<&TowHook::hookObject>("hookObject").field<&TowHook::hookHit>("hookHit");
}

void TowHook::reset() {
    if (hookObject) hookObject->transform().setLocalPosition({0, 0, 0});
}

void TowHook::grabAndPull(EnemyController& newTarget, std::function<void()> completion) {
    target = &newTarget;
    finalAction = std::move(completion);
    Tarnwick::AnimationHelper::lerpMe(
        this, 0.25f, easeInOut(), [this](float v) { snapOut(v); }, [this] { pullIn(); });
}

// Starts from the current position at every step, not from where the throw began, so the hook
// follows a moving enemy and closes in faster than the curve. Over a distance of 10, values of
// 0.25, 0.5 and 1 put it at 2.5, 6.25 and 10. If the target is gone the hook stays put, but the
// pull still follows.
void TowHook::snapOut(float lerpValue) {
    if (!target) return;
    transform().setPosition(
        engine::Vector3::lerp(transform().position(), target->transform().position(), lerpValue));
}

void TowHook::pullIn() {
    playerLinks::playSound(hookHit);
    Tarnwick::AnimationHelper::lerpMe(
        this, 0.25f, easeInOut(), [this](float v) { snapIn(v); },
        [this] {
            transform().setLocalPosition({0, 0, 0});
            if (target) playerLinks::setOffcoursePosition(*target, transform().position());
            // Runs even when the target is gone; the truck's blast and clean-up hang on this call.
            if (finalAction) finalAction();
        });
}

// The hook moves first and the enemy is then set on its new position, so the two stay together on
// the way back.
void TowHook::snapIn(float lerpValue) {
    transform().setLocalPosition(engine::Vector3::lerp(transform().localPosition(), {0, 0, 0}, lerpValue));
    if (target) playerLinks::setOffcoursePosition(*target, transform().position());
}

// ---- Growing kinds -------------------------------------------------------------------------

void ExpandingBullet::describe(engine::Type<ExpandingBullet>& type) {
    type.field<&ExpandingBullet::expandTime>("expandTime")
        .field<&ExpandingBullet::randomTweakageOfGeometry>("randomTweakageOfGeometry")
        .field<&ExpandingBullet::geoOffsetRandomness>("geoOffsetRandomness");
}

void ExpandingBullet::bulletDidShoot() {
    if (!bullet) return;
    bullet->sendMessage("activateSecondaryMovement", true);
    engine::Vector3 offset{};
    if (randomTweakageOfGeometry) {
        auto& random = world().random();
        engine::Vector3 r = geoOffsetRandomness;
        offset.x = random.range(-r.x, r.x);
        offset.y = random.range(-r.y, r.y);
        offset.z = random.range(-r.z, r.z);
    }
    // Set even when the offset is zero, which clears a random offset left from an earlier flight.
    // With geoOffsetRandomness.x at 0.2, x falls between -0.2 and 0.2.
    bullet->transform().setLocalPosition(offset);
    // A time this short means no growth: the visible part keeps the scale it has.
    if (expandTime < 0.001f) return;
    setVisibleScale({0.01f, 0.01f, 0.01f});
    Tarnwick::AnimationHelper::lerpMe(
        this, expandTime, easeInOut(),
        [this](float v) {
            // Runs from 0.01 to 1; halfway, at v 0.5, the scale is 0.505.
            float s = 0.01f + (1 - 0.01f) * v;
            setVisibleScale({s, s, s});
        },
        [this] {
            setVisibleScale({1, 1, 1});
        });
}

void ExpandingBulletChainsaw::describe(engine::Type<ExpandingBulletChainsaw>&) {}

// The base steps without hiding the visible part, so the blade is still seen until the clean-up.
void ExpandingBulletChainsaw::explode(engine::SceneObject&) {
    sendDidExplode();
    isExploded = true;
    enableCollider(true);
    playRandomExplosion();
    scheduleCleanUp();
    playHitSound();
}

void ExplodingBullet::describe(engine::Type<ExplodingBullet>& type) {
    type.field<&ExplodingBullet::guns>("guns");
}

// Each explosion starts a routine that explodes again two seconds later, so the guns fire in
// repeated bursts until the first scheduled clean-up switches the bullet off and ends the chain.
// With explostionTimeToLive 5 the bursts come at 0, 2 and 4 seconds.
void ExplodingBullet::explode(engine::SceneObject& hitObject) {
    shootEachOnce(guns, firedBy);
    startRoutine(again(&hitObject));
    Bullet::explode(hitObject);
}

engine::Routine ExplodingBullet::again(engine::Ref<engine::SceneObject> hitObject) {
    co_await engine::seconds(2);
    // The object hit may have vanished in the meantime; the bullet's own object then takes its
    // place, as explode needs a reference.
    explode(hitObject ? *hitObject : sceneObject());
}

void SmashBullet::describe(engine::Type<SmashBullet>& type) {
    type.field<&SmashBullet::parentToFollow>("parentToFollow");
}

// Leaves out the base update on purpose of following: no mover, no culling at the screen bounds
// and no stop after a hit. Without a parent the bullet stays where it is.
void SmashBullet::bulletUpdate() {
    if (parentToFollow) transform().setPosition(parentToFollow->transform().position());
}

// ---- Companions ----------------------------------------------------------------------------

void ChainsawBubble::describe(engine::Type<ChainsawBubble>& type) {
    type.field<&ChainsawBubble::bigCollider>("bigCollider")
        .field<&ChainsawBubble::thePlayer>("thePlayer")
        .field<&ChainsawBubble::normalMaterial>("normalMaterial")
        .field<&ChainsawBubble::flashMaterial>("flashMaterial")
        .operation<&ChainsawBubble::autogunDidStart>("autogunDidStart")
        .operation<&ChainsawBubble::autogunWillStop>("autogunWillStop")
        .operation<&ChainsawBubble::autogunDidStop>("autogunDidStop");
}

PlayerController* ChainsawBubble::player() {
    if (!thePlayer)
        if (GameController* game = GameController::instance()) thePlayer = game->player;
    return thePlayer.get();
}

void ChainsawBubble::setBigCollider(bool on) {
    if (!bigCollider) return;
    if (auto* c = bigCollider->getComponent<engine::Collider>()) c->setEnabled(on);
}

// A bubble that its delegate wakes and starts in one frame hears the start before its own first
// step; its blades must not then be switched off again.
void ChainsawBubble::start() {
    if (!running_) setBigCollider(false);
    findRenderingObjects();
}

void ChainsawBubble::findRenderingObjects() {
    renderers.clear();
    std::vector<engine::MeshRenderer*> found;
    sceneObject().getComponentsInChildren(found, true);
    for (auto* r : found) renderers.emplace_back(r);
}

void ChainsawBubble::setAllMaterials(engine::Material* theMaterial) {
    for (auto& r : renderers)
        if (r) r->sharedMaterial = theMaterial;
}

// Makes the player unbreakable until autogunDidStop takes it back, so every start needs its stop.
// The bubble then grows from 0.001 to full size in half a second, while the big collider is on
// from the first moment.
void ChainsawBubble::autogunDidStart() {
    running_ = true;
    setBigCollider(true);
    if (PlayerController* p = player()) p->setUnbreakable(true);
    setAllMaterials(normalMaterial.get());
    Tarnwick::VDebug::Log("CHAINSAW START");
    transform().setLocalScale({0.001f, 0.001f, 0.001f});
    Tarnwick::AnimationHelper::lerpMe(this, 0.5f, [this](float v) {
        float s = 0.001f + (1 - 0.001f) * v;
        transform().setLocalScale({s, s, s});
    });
}

void ChainsawBubble::autogunWillStop(float) {
    flashing = true;
    startRoutine(flash());
}

// Shows the flash material for one frame and the normal one for two, over and over. At the latest
// it ends when autogunDidStop has shrunk the bubble and switched it off, since a routine ends with
// its object's activity.
engine::Routine ChainsawBubble::flash() {
    while (flashing) {
        setAllMaterials(flashMaterial.get());
        co_await engine::nextFrame();
        setAllMaterials(normalMaterial.get());
        co_await engine::nextFrame();
        co_await engine::nextFrame();
    }
}

// The collider and the player's protection go at once, while the bubble still shrinks for half a
// second; at v 0.5 its scale is 0.5005. Only the end of the animation switches the object off, as
// doing so earlier would cut the shrinking short.
void ChainsawBubble::autogunDidStop() {
    running_ = false;
    setBigCollider(false);
    if (PlayerController* p = player()) p->setUnbreakable(false);
    Tarnwick::AnimationHelper::lerpMe(
        this, 0.5f, easeInOut(),
        [this](float v) {
            float s = 1 + (0.001f - 1) * v;
            transform().setLocalScale({s, s, s});
        },
        [this] { sceneObject().setActive(false); });
}

void BulletSpin::describe(engine::Type<BulletSpin>&) {}

// A fixed step per update, not scaled by frame time, so the spin rate follows the frame rate.
void BulletSpin::update() { transform().rotate({0, 0, 90}); }

}  // namespace zorbly
