/*
 * Runs a boss fight as a timed script that follows the boss's health, and then its death show.
 * initialiseBoss prepares a life and startBossActions begins it with two routines: sequencer walks
 * the action lists from full health down to the last band, while healthWatcher reports health each
 * frame and ends the fight through killBossActions. The lists share one index and one looping
 * sound, so they must play one after another. BossDeathHandler, entered through handleDeath, times
 * shakes, explosions, drop and completion; ExplosionFromPool borrows its effects from the
 * ObjectFactory and gives them back.
 */
#include "world/enemies/EnemyBossController.hpp"

#include "config/ConfigurationController.hpp"
#include "config/LODController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/render/Animation.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/containers/TextRoom.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "player/guns/AutoGun.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/factory/ObjectFactory.hpp"

namespace zorbly {

ENGINE_REGISTER(EnemyBossController);
ENGINE_REGISTER(BossDeathHandler);
ENGINE_REGISTER(ExplosionFromPool);

namespace {
Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }
constexpr float deadFraction = 0.001f;

// Read in place: the clip holds its path.
std::string_view clipName(const engine::AnimationClip& clip) {
    // Gives the part after the last slash, so "bosses/crab/idle" yields "idle"; a path without a
    // slash comes back whole. The view points into the clip's path and must not outlive it.
    const std::string_view path = clip.path();
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A name the player already knows is played as it stands, even if this clip is a different one.
// startBossActions therefore removes the names first, so that the next play adds the action's own
// clip.
void playClip(engine::Animation& player, engine::AnimationClip& clip) {
    const std::string_view name = clipName(clip);
    if (!player.state(name)) player.addClip(clip, std::string(name));
    player.play(name);
}

DeviceQualityLevel quality() {
    LODController* lod = LODController::instance();
    return lod ? lod->Quality() : DeviceQualityLevel::High;
}
}  // namespace

std::span<const engine::EnumName> enumNames(BossSequenceActionType) {
    static constexpr engine::EnumName names[] = {{"wait", 0},
                                                 {"animate", 1},
                                                 {"shoot", 2},
                                                 {"changeModels", 3},
                                                 {"animateSecondaryModels", 4},
                                                 {"swapSecondaryModels", 5},
                                                 {"playExplosions", 6},
                                                 {"playSound", 7},
                                                 {"stopLoopingSound", 8}};
    return names;
}

// ---- Actions -----------------------------------------------------------------------------------

void BossSequenceAction::describe(engine::Type<BossSequenceAction>& type) {
    type.field<&BossSequenceAction::actionType>("actionType")
        .field<&BossSequenceAction::timeTillNextAction>("timeTillNextAction")
        .field<&BossSequenceAction::animationClip>("animationClip")
        .field<&BossSequenceAction::looping>("looping")
        .field<&BossSequenceAction::guns>("guns")
        .field<&BossSequenceAction::models>("models")
        .field<&BossSequenceAction::secondaryModelsToSwap>("secondaryModelsToSwap")
        .field<&BossSequenceAction::explosions>("explosions")
        .field<&BossSequenceAction::secondaryModelAnim>("secondaryModelAnim")
        .field<&BossSequenceAction::soundKey>("soundKey");
}

// Performs one step and returns at once; the wait of timeTillNextAction belongs to cycleBand and
// playTransition. Unset references are skipped, so an action without them just takes up its time.
void BossSequenceAction::performAction(EnemyBossController& boss) {
    using T = BossSequenceActionType;
    switch (actionType) {
        case T::wait:
            break;
        case T::animate:
            if (!boss.animationNode || !animationClip) break;
            if (!looping) {
                // A band repeats its list, so a looping clip is started on the first pass alone;
                // playing it on each round would disturb the loop. startBossActions arms firstPlay
                // again.
                playClip(*boss.animationNode, *animationClip);
            } else if (firstPlay) {
                playClip(*boss.animationNode, *animationClip);
                firstPlay = false;
            }
            break;
        case T::shoot:
            for (const auto& gun : guns)
                if (gun) gun->shootOnce();
            break;
        case T::changeModels:
            changeModels(boss);
            break;
        case T::animateSecondaryModels:
            if (secondaryModelAnim && animationClip) playClip(*secondaryModelAnim, *animationClip);
            break;
        case T::swapSecondaryModels:
            if (secondaryModelsToSwap.size() >= 2 && secondaryModelsToSwap[0] && secondaryModelsToSwap[1]) {
                secondaryModelsToSwap[0]->setActive(false);
                secondaryModelsToSwap[1]->setActive(true);
            }
            break;
        case T::playExplosions:
            for (const auto& explosion : explosions)
                if (explosion) explosion->explodeMe();
            break;
        case T::playSound:
            playSound(boss);
            break;
        case T::stopLoopingSound:
            // A loop begun since the last bandChange is left running; one carried over from an
            // earlier band is stopped.
            if (!boss.startedLoopedAudioThisStep) boss.stopSequencedLoop();
            break;
    }
}

// The flip-book is stopped before its frame list changes and started again once the new models are
// attached and prepared. Without an enemy or a flip-book the old look stays.
void BossSequenceAction::changeModels(EnemyBossController& boss) {
    EnemyController* enemy = boss.myEnemy.get();
    auto* flipBook = enemy ? enemy->modelAnimation.get() : nullptr;
    if (!enemy || !flipBook) return;
    flipBook->stopAnimation();
    // The frames it replaces stay in the scene, so they are hidden: else they would show
    // through the new ones, and a reused boss would start its next life in the old look.
    for (const auto& frame : flipBook->modelsToSwap)
        if (frame) frame->setActive(false);
    flipBook->clearFrames();
    for (const auto& model : models)
        if (model) enemy->attachGeometry(*model);
    flipBook->prepModels();
    enemy->updateCollider();
    flipBook->startAnimation();
}

// A one-off sound goes straight to the SoundController and is not tracked. A looping one is kept
// in the boss's handle, so that it can be stopped later. A looping action with an empty key can
// end a carried-over loop and starts nothing.
void BossSequenceAction::playSound(EnemyBossController& boss) {
    if (!looping) {
        if (SoundController* sound = SoundController::instance(); sound && !soundKey.empty())
            sound->playBossActionEvent(soundKey);
        return;
    }
    if (!boss.startedLoopedAudioThisStep) boss.stopSequencedLoop();
    if (!soundKey.empty()) boss.startSequencedLoop(soundKey);
}

void BossSequenceAction::tagGuns(const std::string& enemyID) {
    for (const auto& gun : guns)
        if (gun) gun->enemyID = enemyID;
}

// Switches the secondary models back on after hideWhenStopped has hidden them. Playing, sampling
// and stopping in one go poses them by the clip without letting it run on.
void BossSequenceAction::resetSecondaryAnimations() {
    if (!secondaryModelAnim) return;
    secondaryModelAnim->sceneObject().setActive(true);
    secondaryModelAnim->rewind();
    if (animationClip) playClip(*secondaryModelAnim, *animationClip);
    secondaryModelAnim->sample();
    secondaryModelAnim->stop();
}

void BossSequenceAction::copyInto(BossSequenceAction& other) {
    other.actionType = actionType;
    other.timeTillNextAction = timeTillNextAction;
    other.animationClip = animationClip;
    other.models = models;
    other.secondaryModelsToSwap = secondaryModelsToSwap;
    other.guns = guns;
    other.soundKey = soundKey;
    firstPlay = other.firstPlay = true;
}

// ---- The controller ----------------------------------------------------------------------------

void EnemyBossController::describe(engine::Type<EnemyBossController>& type) {
    type.field<&EnemyBossController::startUpActions>("startUpActions")
        .field<&EnemyBossController::fullHealthActions>("fullHealthActions")
        .field<&EnemyBossController::fullToHalfActions>("fullToHalfActions")
        .field<&EnemyBossController::halfHealthActions>("halfHealthActions")
        .field<&EnemyBossController::halfToTenActions>("halfToTenActions")
        .field<&EnemyBossController::tenPercentHealthActions>("tenPercentHealthActions")
        .field<&EnemyBossController::animationNode>("animationNode");
}

// Has to run before startBossActions: clearing bossDidStart is what lets a reused boss start
// again. Start-up actions run back to back here, without their waits. If there is no registry, the
// health limits keep the values they had.
void EnemyBossController::initialiseBoss() {
    bossDidStart = false;
    for (BossSequenceAction& action : startUpActions) action.performAction(*this);
    if (EnemyInfoController* registry = EnemyInfoController::instance()) {
        halfHealth = registry->bossHalfHealth();
        lowHealth = registry->bossLowHealth();
    }
    resetAllActions();
    thread_local std::vector<ModelSwapAnimation*> flipBooks;  // kept from boss to boss
    flipBooks.clear();
    sceneObject().getComponentsInChildren(flipBooks);
    for (ModelSwapAnimation* flipBook : flipBooks) {
        flipBook->prepModels();
        flipBook->startAnimation();
    }
    adjustBossDropMultiplier();
}

// bigActionList holds pointers into the six lists and is filled only while empty. A list that
// grows or is replaced later makes them invalid, so bigActionList must be cleared then, as
// copyFullHealthToOthers does. Guns are tagged on each call with the enemy's present enemyID.
void EnemyBossController::resetAllActions() {
    if (!myEnemy) myEnemy = getComponent<EnemyController>();
    if (bigActionList.empty()) {
        for (auto* list : {&startUpActions, &fullHealthActions, &fullToHalfActions, &halfHealthActions,
                           &halfToTenActions, &tenPercentHealthActions})
            for (BossSequenceAction& action : *list) bigActionList.push_back(&action);
    }
    for (BossSequenceAction* action : bigActionList) {
        if (action->actionType == BossSequenceActionType::animateSecondaryModels)
            action->resetSecondaryAnimations();
        if (action->actionType == BossSequenceActionType::shoot && myEnemy) action->tagGuns(myEnemy->enemyID);
    }
}

void EnemyBossController::adjustBossDropMultiplier() {
    EnemyController* enemy = getComponent<EnemyController>();
    EnemyInfoController* registry = EnemyInfoController::instance();
    if (!enemy || !registry || !registry->infoForEnemy(enemy->enemyID)) return;
    PlayerStore& player = PlayerStore::current();
    thread_local std::string multiplierKey;  // put together in room kept from boss to boss
    multiplierKey.assign(enemy->enemyID.view())
        .append("_lastMultiplier")
        .append(ConfigurationController::majorReleaseVersion());
    const float multiplier = player.floatForKey(multiplierKey, 0);
    // A raised multiplier wears off by 0.1 per spawn and stops at 1: 1.5 becomes 1.4, and 1.05
    // becomes 1. An absent key reads as 0 and is not written.
    if (multiplier > 1) player.setFloatForKey(multiplierKey, std::max(multiplier - 0.1f, 1.0f));
    thread_local std::string seen;  // the list, put together in room kept from boss to boss
    const std::string* held = player.textForKey("bossesSeen");
    // The id is added at each spawn without a search, so bosses A, B and A again give "A|B|A|",
    // and readers have to expect repeats.
    seen.assign(held ? std::string_view(*held) : std::string_view())
        .append(enemy->enemyID.view())
        .append("|");
    player.setTextForKey("bossesSeen", seen);
    LootDropTableController::instance().AdjustLootMultiplierWithAltKey("boss_spawn_table", enemy->enemyID, 0,
                                                                       true);
}

void EnemyBossController::copyFullHealthToOthers() {
    halfHealthActions = fullHealthActions;
    tenPercentHealthActions = fullHealthActions;
    // The assignments above can move the elements that the pointers refer to. The list stays empty
    // until resetAllActions fills it, so this method belongs before initialiseBoss.
    bigActionList.clear();
}

void EnemyBossController::startBossActions(float maxHealth) {
    // Lets one start through per life; a second sequencer would advance the same index and upset
    // the order of actions.
    if (bossDidStart) return;
    bossDidStart = true;
    fullHealth = maxHealth;
    myEnemy = getComponent<EnemyController>();
    if (animationNode) {
        // Copied first, as removing a clip changes the list; into room kept from boss to boss.
        thread_local std::vector<std::string> names;
        Tarnwick::TextRoom::resize(names, 0);
        for (const auto& clip : animationNode->clips)
            if (clip) Tarnwick::TextRoom::append(names, clipName(*clip));
        for (BossSequenceAction* action : bigActionList)
            if (action->animationClip) Tarnwick::TextRoom::append(names, clipName(*action->animationClip));
        for (const std::string& name : names) animationNode->removeClip(name);
    }
    for (auto* list : {&fullHealthActions, &fullToHalfActions, &halfHealthActions, &halfToTenActions,
                       &tenPercentHealthActions})
        for (BossSequenceAction& action : *list) action.setFirstPlay(true);
    performFullToHalfAction = performHalfToTenAction = true;
    startRoutine(sequencer());
    startRoutine(healthWatcher());
}

// A missing enemy or an unset full health counts as 0, which healthWatcher takes as death. Health
// of 300 out of 1200 gives 0.25.
float EnemyBossController::healthFraction() const {
    if (!myEnemy || fullHealth <= 0) return 0;
    return myEnemy->health / fullHealth;
}

bool EnemyBossController::bossIsDead() const { return !myEnemy || myEnemy->health < deadFraction; }

// Runs before the next list starts. The index must return to 0, as playTransition reads its list
// at that index without a range check. Clearing the audio flag lets the new list's first looping
// sound replace a loop carried over.
void EnemyBossController::bandChange(bool allowDamage) {
    if (myEnemy) myEnemy->canTakeDamage = allowDamage;
    bossSequenceIndex = 0;
    startedLoopedAudioThisStep = false;
}

// Repeats the list while health stays above the threshold. Health is looked at between actions, so
// with a threshold of 0.5 a drop to 0.48 during a 3 second wait takes effect when that wait is
// over. An action is held by reference across the wait, so the list must not change while the
// routine runs.
engine::Routine EnemyBossController::cycleBand(std::vector<BossSequenceAction>* band, float threshold) {
    while (healthFraction() > threshold) {
        if (bossIsDead()) co_return;
        // An empty band waits frame by frame until its threshold is crossed.
        if (band->empty()) {
            co_await engine::nextFrame();
            continue;
        }
        if (bossSequenceIndex >= static_cast<int>(band->size()) || bossSequenceIndex < 0)
            bossSequenceIndex = 0;
        BossSequenceAction& action = (*band)[static_cast<std::size_t>(bossSequenceIndex)];
        action.performAction(*this);
        co_await engine::seconds(action.timeTillNextAction);
        ++bossSequenceIndex;
    }
}

// Plays the list once, starting at the index that bandChange set to 0, and clears the flag after
// the last action.
engine::Routine EnemyBossController::playTransition(std::vector<BossSequenceAction>* transition,
                                                    bool* stillToPlay) {
    // An empty transition is skipped: the boss takes no damage while one plays.
    if (transition->empty()) *stillToPlay = false;
    while (*stillToPlay) {
        if (bossIsDead()) co_return;
        BossSequenceAction& action = (*transition)[static_cast<std::size_t>(bossSequenceIndex)];
        action.performAction(*this);
        // Hiding has its own routine, so waiting for the clip does not delay the next action. It
        // starts after performAction because hideWhenStopped hides the object at once if nothing
        // is playing.
        if (action.actionType == BossSequenceActionType::animateSecondaryModels && action.secondaryModelAnim)
            startRoutine(hideWhenStopped(action.secondaryModelAnim));
        co_await engine::seconds(action.timeTillNextAction);
        if (++bossSequenceIndex >= static_cast<int>(transition->size())) *stillToPlay = false;
    }
}

// Goes through bands and transitions in a fixed order, and a heavy hit skips no transition. If
// halfHealth is 0.5, lowHealth is 0.1 and health falls from 0.6 to 0.05, the first transition
// plays, the half-health band ends at once and the second transition follows. The death tests are
// needed because a stage that returns early on death would otherwise lead on into the next.
engine::Routine EnemyBossController::sequencer() {
    if (myEnemy) myEnemy->canTakeDamage = true;
    co_await cycleBand(&fullHealthActions, halfHealth);
    if (bossIsDead()) co_return;
    bandChange(false);
    co_await playTransition(&fullToHalfActions, &performFullToHalfAction);
    if (bossIsDead()) co_return;
    bandChange(true);
    co_await cycleBand(&halfHealthActions, lowHealth);
    if (bossIsDead()) co_return;
    bandChange(false);
    co_await playTransition(&halfToTenActions, &performHalfToTenAction);
    if (bossIsDead()) co_return;
    bandChange(true);
    co_await cycleBand(&tenPercentHealthActions, deadFraction);
}

engine::Routine EnemyBossController::hideWhenStopped(engine::Ref<engine::Animation> animation) {
    while (animation && animation->isPlaying()) co_await engine::nextFrame();
    if (animation) animation->sceneObject().setActive(false);
}

engine::Routine EnemyBossController::healthWatcher() {
    if (GameController* game = GameController::instance()) {
        game->showPanelWithName("BossHealthBanner", 0.6f);
        game->hidePanelWithName("QuestProgressBanner");
    }
    float fraction = healthFraction();
    for (;;) {
        // Tested before the new reading, so the final low value is still posted and the death
        // follows a frame later.
        if (fraction <= deadFraction) {
            killBossActions();
            co_return;
        }
        fraction = healthFraction();
        hub().postNotification("BossHealthDidUpdateNotification", fraction);
        co_await engine::nextFrame();
    }
}

void EnemyBossController::stopSequencedLoop() {
    currentSequencedLoopedAudioSource.stopSource();
    currentSequencedLoopedAudioSource = {};
}

void EnemyBossController::startSequencedLoop(const std::string& soundKey) {
    if (SoundController* sound = SoundController::instance())
        currentSequencedLoopedAudioSource = sound->playEnemyLoopEvent(soundKey);
    startedLoopedAudioThisStep = true;
}

// Sound and animation are stopped before the death is announced. Playing the full-health clips
// again takes the model out of the last band's animation.
void EnemyBossController::killBossActions() {
    stopSequencedLoop();
    if (animationNode) {
        animationNode->stop();
        for (BossSequenceAction& action : fullHealthActions)
            if (action.actionType == BossSequenceActionType::animate && action.animationClip)
                playClip(*animationNode, *action.animationClip);
    }
    hub().postNotification("BossDidDieNotification");
    if (GameController* game = GameController::instance())
        game->showPanelWithName("QuestProgressBanner", 0.1f);
}

// ---- Death ---------------------------------------------------------------------------------------

void BossDeathHandler::describe(engine::Type<BossDeathHandler>& type) {
    type.field<&BossDeathHandler::poolExplosions>("poolExplosions");
}

// The enemy is held by Ref and completion is moved into the routine, since both are used after
// this call has returned.
void BossDeathHandler::handleDeath(EnemyController& enemy, std::function<void()> completion) {
    startRoutine(deathSequence(engine::Ref<EnemyController>(&enemy), std::move(completion)));
}

// On Low devices the first and last explosions stand for the whole chain, 0.9 seconds apart.
// Otherwise they follow at 0.15 seconds, so a chain of seven spans the same 0.9 seconds.
engine::Routine BossDeathHandler::explosionChain() {
    if (quality() == DeviceQualityLevel::Low) {
        if (poolExplosions.empty()) co_return;
        if (poolExplosions.front()) poolExplosions.front()->explodeMe();
        if (poolExplosions.size() < 2) co_return;
        co_await engine::seconds(0.9);
        if (poolExplosions.back()) poolExplosions.back()->explodeMe();
        co_return;
    }
    for (std::size_t i = 0; i < poolExplosions.size(); ++i) {
        if (i > 0) co_await engine::seconds(0.15);
        if (poolExplosions[i]) poolExplosions[i]->explodeMe();
    }
}

// Shakes come at 0, 0.35 and 0.75 seconds, drop and default death at 1.2, completion at 1.5. The
// explosions run beside this in their own routine and do not hold it up. completion is called even
// if the enemy has gone in the meantime.
engine::Routine BossDeathHandler::deathSequence(engine::Ref<EnemyController> enemy,
                                                std::function<void()> completion) {
    hub().postNotification("cameraSmallShakeNotification");
    startRoutine(explosionChain());
    co_await engine::seconds(0.35);
    hub().postNotification("cameraSmallShakeNotification");
    co_await engine::seconds(0.4);
    hub().postNotification("cameraSmallShakeNotification");
    co_await engine::seconds(0.45);
    if (enemy) {
        hub().postNotification("DropBossPowerupNotification", enemy.get());
        enemy->defaultDeath();
    }
    co_await engine::seconds(0.3);
    if (completion) completion();
}

void ExplosionFromPool::describe(engine::Type<ExplosionFromPool>& type) {
    type.field<&ExplosionFromPool::explosionTemplate>("explosionTemplate")
        .field<&ExplosionFromPool::disableOnLowEnd>("disableOnLowEnd")
        .field<&ExplosionFromPool::disableOnMediumEnd>("disableOnMediumEnd")
        .operation<&ExplosionFromPool::explodeMe>("explodeMe");
}

void ExplosionFromPool::explodeMe() {
    LODController* lod = LODController::instance();
    const DeviceQualityLevel level = lod ? lod->Quality() : DeviceQualityLevel::High;
    if (disableOnLowEnd && level == DeviceQualityLevel::Low) return;
    // Each switch covers its own level alone, so an effect unwanted on both Low and Medium needs
    // both set.
    if (disableOnMediumEnd && level == DeviceQualityLevel::Medium) return;
    if (lod && lod->ExplosionQuality() == DeviceQualityLevel::Off) return;
    ObjectFactory* factory = ObjectFactory::instance();
    engine::SceneObject* effect =
        factory && explosionTemplate ? factory->pooledObject(explosionTemplate.get()) : nullptr;
    if (!effect) return;
    // Detached and placed in world space, so the effect stays where it went off when the boss
    // moves or disappears.
    effect->transform().setParent(nullptr);
    effect->transform().setPositionAndRotation(transform().position(), {});
    effect->sendMessage("startSystem");
    engine::Ref<engine::SceneObject> placed(effect);
    engine::Component* host = effect->getComponent<PooledComponent>();
    // The delay runs on the effect's pooled component, or on the factory if it has none, and so
    // does not depend on this object lasting 2 seconds. The effect has that long to play. Factory
    // and effect are tested again at the end, as either can have gone by then.
    Tarnwick::AnimationHelper::playAfterDelay(
        host ? *host : static_cast<engine::Component&>(*factory), 2, [placed] {
            if (ObjectFactory* f = ObjectFactory::instance(); f && placed)
                f->returnPooledObject(placed.get());
        });
}

}  // namespace zorbly
