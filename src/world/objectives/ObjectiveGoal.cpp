/*
 * Implements the two objects an objective can put into play. A goal leaves the pool, takes its
 * number, and is collected at once or after the player has stayed near it long enough; it then
 * posts that number for the controller to score and goes back through ReturnSelf, the common exit
 * for collected, missed and cleared goals. An escort follows a target, posts one notification per
 * second survived, and loses first its shield and then the objective when hit.
 */
#include "world/objectives/ObjectiveGoal.hpp"

#include <fmt/format.h>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"
#include "world/enemies/EnemyHooks.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/followers/MovementTransformFollower.hpp"
#include "world/movers/Movement.hpp"
#include "world/objectives/ObjectiveController.hpp"

namespace zorbly {

ENGINE_REGISTER(ObjectiveGoal);
ENGINE_REGISTER(ObjectiveEscorted);

namespace {
Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }
constexpr float fullFill = 24;  // the hover indicator's scale of progress

// Without a GameController the game counts as not paused, yet also as not running.
bool gamePaused() {
    GameController* game = GameController::instance();
    return game && game->gameIsPaused;
}
bool runIsActive() {
    GameController* game = GameController::instance();
    return game && game->isInGameMode();
}
}  // namespace

void ObjectiveGoal::describe(engine::Type<ObjectiveGoal>& type) {
    type.field<&ObjectiveGoal::requiredProximityTime>("requiredProximityTime")
        .operation<&ObjectiveGoal::ReturnSelf>("ReturnSelf");
}

// Sets up one stay outside the pool. The observer and the timer taken here are given back in
// ReturnSelf, which does its work only while isActive is set.
void ObjectiveGoal::OnExitPool(ComponentObjectPool& pool) {
    PooledComponent::OnExitPool(pool);
    hub().addObserver(objectRef(), "GameShouldClearNotification", [this] { ReturnSelf(); });
    mover = getComponent<Movement>();
    // The collider's radius becomes the indicator's full scale, so the two grow together.
    if (auto* sphere = getComponent<engine::SphereCollider>()) goalTimerScale = sphere->radius();
    isActive = true;
    AddTimer();
}

void ObjectiveGoal::onDestroy() { hub().removeObserver(objectRef(), "GameShouldClearNotification"); }

void ObjectiveGoal::AddTimer() {
    ObjectFactory* factory = ObjectFactory::instance();
    engine::SceneObject* timer = factory ? factory->pooledObject("asset_HoverTimer") : nullptr;
    // Without a timer object both references are empty or unused, and the goal still works: the
    // indicator methods return early.
    goalTimer = timer;
    if (!timer) return;
    timer->transform().setParent(&transform(), true);
    timer->transform().setLocalPosition({0, 0, 0.2f});
    // Has to be set before scaleIndicator and setFill, which do nothing without it.
    hoverTimer = timer;
    goalTimerCanvas = timer->getComponentInChildren<engine::ui::CanvasGroup>(true);
    scaleIndicator(false);
    setFill(0);
    if (goalTimerCanvas) goalTimerCanvas->alpha = 0;
}

// The number identifies the goal for collection in order. The history keeps growing across reuses
// of the same pooled object.
void ObjectiveGoal::takeNumber(int goalNumber) {
    number = goalNumber;
    numbersIveBeen.push_back(goalNumber);
    if (auto* label = getComponentInChildren<engine::ui::Text>()) label->setText(std::to_string(goalNumber));
    if (mover) mover->restart();
}

void ObjectiveGoal::setFill(float fraction) {
    if (!hoverTimer) return;
    if (auto* image = hoverTimer->getComponentInChildren<engine::ui::Image>(true))
        image->fillAmount = fraction;
}

void ObjectiveGoal::scaleIndicator(bool up) {
    if (!hoverTimer) return;
    const float scale = up ? goalTimerScale : 0.0f;
    hoverTimer->transform().setLocalScale({scale, scale, scale});
}

// Direction 1 fades in from 0 to 1, and 0 fades out from 1 to 0. The canvas is held by its own
// reference because the timer can leave this goal before the quarter second is over.
void ObjectiveGoal::FadeGoalTimer(int direction) {
    engine::Ref<engine::ui::CanvasGroup> canvas = goalTimerCanvas;
    const float from = static_cast<float>(1 - direction);
    const float to = static_cast<float>(direction);
    Tarnwick::AnimationHelper::lerpMe(this, 0.25f, [canvas, from, to](float t) {
        if (canvas) canvas->alpha = from + (to - from) * t;
    });
}

void ObjectiveGoal::PlayerEnter(PlayerController& player) {
    playerControl = &player;
    // A goal with a proximity time only starts its timer here; update finishes the collection.
    // Without one, entering is enough.
    if (requiredProximityTime > 0) {
        elapsedTime = 0;
        playerInside = true;
        FadeGoalTimer(1);
        scaleIndicator(true);
        Tarnwick::VDebug::LogChatreuse("Player entered: " + sceneObject().name());
        return;
    }
    hub().postNotification("GotObjectiveCollectable", number);
    Tarnwick::VDebug::LogYellow("Instant collected objective goal: " + sceneObject().name());
    // The notification may complete the objective, whose cleanup has then already returned this
    // goal.
    if (sceneObject().isActiveInHierarchy()) ReturnSelf();
}

// Drops all progress, so a player who leaves early starts again from zero. collect also uses it to
// put the indicator away.
void ObjectiveGoal::PlayerExit() {
    elapsedTime = 0;
    FadeGoalTimer(0);
    scaleIndicator(false);
    Tarnwick::VDebug::LogChatreuse("Player exited: " + sceneObject().name());
    setFill(0);
    playerInside = false;
}

void ObjectiveGoal::update() {
    if (gamePaused() || enemyHooks::playerIsDead()) return;
    if (mover) mover->updatePosition();
    if (!playerInside || objectiveComplete) return;
    elapsedTime += world().deltaTime();
    // The division is sound because playerInside is set only when requiredProximityTime is above
    // 0. After 1 of 2 seconds fillAmount is 12 and the image is filled to 0.5.
    fillAmount = elapsedTime / requiredProximityTime * fullFill;
    setFill(fillAmount / fullFill);
    if (elapsedTime > requiredProximityTime) collect();
}

void ObjectiveGoal::collect() {
    // Stops update from counting on and collecting again during the flight. The score is not
    // reported until the goal arrives.
    objectiveComplete = true;
    PlayerExit();
    if (playerControl) playerControl->playObjectiveUpgradeParticles();
    moveToUIAnchor();
    Tarnwick::VDebug::LogYellow("Slow collected objective goal: " + sceneObject().name());
}

void ObjectiveGoal::moveToUIAnchor() { startRoutine(flyToCounter()); }

engine::Routine ObjectiveGoal::flyToCounter() {
    const engine::Vector3 from = transform().position();
    const float flight = 0.5f;  // seconds
    for (float t = 0; t < flight; t += world().deltaTime()) {
        GameController* game = GameController::instance();
        // Looked up each frame, so the flight follows a moving counter. Without an anchor the goal
        // stays where it is for the half second.
        engine::Vector3 anchor = game && game->objectiveCounterAnchor
                                     ? game->objectiveCounterAnchor->transform().position()
                                     : from;
        // Smooth start and stop: a quarter of the way through time gives 0.25 * 0.25 * 2.5, about
        // 0.16 of the distance, and half gives 0.5.
        const float eased = t / flight * t / flight * (3 - 2 * t / flight);
        transform().setPosition(engine::Vector3::lerp(from, anchor, eased));
        co_await engine::nextFrame();
    }
    transform().setLocalScale({1, 1, 1});
    const int arrived = number;
    // Returned before its number is posted, so if that completes the objective, the cleanup finds
    // this goal inactive and leaves it alone.
    ReturnSelf();
    hub().postNotification("UpdateScoreLabel");
    hub().postNotification("GotObjectiveCollectable", arrived);
}

void ObjectiveGoal::onTriggerEnter(engine::Collider& other) {
    if (other.sceneObject().tag() != OBJECTIVE_GOAL_FAIL_TAG || !isActive) return;
    // A miss can fail the objective, whose cleanup returns this goal as well. The ReturnSelf below
    // then does nothing.
    if (auto objectives = ObjectiveController::instance()) objectives->MissedGoalObject();
    const engine::Vector3 at = transform().position();
    ReturnSelf();
    Tarnwick::VDebug::LogYellow(fmt::format("I was missed! I'm at: ({}, {}, {})", at.x, at.y, at.z));
}

void ObjectiveGoal::Reset() {
    elapsedTime = 0;
    playerInside = objectiveComplete = false;
    scaleIndicator(false);
    if (mover) mover->restart();
}

// Calls after the first do nothing until the goal leaves the pool again, so the several paths that
// end a goal need not know of each other.
void ObjectiveGoal::ReturnSelf() {
    if (!isActive) return;
    // Done while the timer is still attached, because Reset shrinks the indicator through
    // hoverTimer.
    Reset();
    ObjectFactory* factory = ObjectFactory::instance();
    if (goalTimer) {
        // Detached first, so that the timer goes back to the pool on its own and not as a child of
        // this goal.
        goalTimer->transform().setParent(nullptr, true);
        if (factory) factory->returnPooledObject(goalTimer.get());
        goalTimer = nullptr;
        hoverTimer = nullptr;
    }
    if (auto objectives = ObjectiveController::instance())
        transform().setPosition(objectives->inactiveGoalObjectPosition());
    hub().removeObserver(objectRef(), "GameShouldClearNotification");
    isActive = false;
    // Ends a flight to the counter that is still under way, which would otherwise go on moving a
    // pooled object.
    stopAllRoutines();
    if (factory) factory->returnPooledObject(&sceneObject());
}

void ObjectiveGoal::PrintHistory() const {
    std::string text = "[OBJECTIVE] goal number history: ";
    for (int n : numbersIveBeen) text += std::to_string(n) + ", ";
    Tarnwick::VDebug::Log(text + "id: " + std::to_string(slot()));
}

// ---- The escorted object -----------------------------------------------------------------------

void ObjectiveEscorted::describe(engine::Type<ObjectiveEscorted>& type) {
    type.field<&ObjectiveEscorted::shieldRegenerateTime>("shieldRegenerateTime")
        .field<&ObjectiveEscorted::shieldLossGracePeriod>("shieldLossGracePeriod")
        .field<&ObjectiveEscorted::shieldVisuals>("shieldVisuals")
        .field<&ObjectiveEscorted::shieldGenerateAnim>("shieldGenerateAnim")
        .field<&ObjectiveEscorted::geometry>("geometry")
        .field<&ObjectiveEscorted::explosionTemplates>("explosionTemplates")
        .field<&ObjectiveEscorted::ShieldPop>("ShieldPop");
}

void ObjectiveEscorted::awake() {
    mover = getComponent<Movement>();
    // Covers success. On failure the escort is removed by the controller's cleanup or by its own
    // hit handling.
    hub().addObserver(objectRef(), Objective::OBJECTIVE_COMPLETE_NOTIFICATION,
                      [this] { world().destroy(sceneObject()); });
}

void ObjectiveEscorted::start() {
    if (mover) mover->restart();
}

void ObjectiveEscorted::onDestroy() {
    // The observer's callback uses this object, so it must not outlast it.
    hub().removeObserver(objectRef(), Objective::OBJECTIVE_COMPLETE_NOTIFICATION);
}

void ObjectiveEscorted::followTarget(engine::SceneObject* target) {
    // The controller calls this right after creating the escort, so the mover is fetched here if
    // awake has not done it. A mover of another type ignores the target.
    if (!mover) mover = getComponent<Movement>();
    if (auto* follower = dynamic_cast<MovementTransformFollower*>(mover.get()))
        follower->followTransform = target;
}

void ObjectiveEscorted::update() {
    // Runs before the pause test, so the mover is also called while the game is paused or no run
    // is active.
    if (mover) mover->updatePosition();
    if (gamePaused() || !runIsActive()) return;
    const float dt = world().deltaTime();
    elapsed += dt;
    if (!shieldActive) shieldRegenerateElapsed += dt;
    if (shieldRegenerateElapsed > shieldRegenerateTime && !shieldActive) {
        // The flag is raised when a shield is lost and lowered here, so the animation plays once
        // per regained shield.
        if (playShieldGenerateAnim && shieldGenerateAnim) {
            shieldGenerateAnim->sceneObject().sendMessage("reset");
            playShieldGenerateAnim = false;
        }
        shieldActive = true;
        if (shieldVisuals) shieldVisuals->setActive(true);
    }
    // Whole seconds are paid out and the rest is kept: 2.3 posts twice and leaves 0.3, so a long
    // frame loses no score.
    while (elapsed > 1) {
        hub().postNotification(Objective::ESCORT_SCORE_NOTIFICATION);
        elapsed -= 1;
    }
}

void ObjectiveEscorted::onTriggerEnter(engine::Collider& other) {
    Tarnwick::VDebug::LogPink(fmt::format("ESCORT: shieldActive = {}; hit collider: {}",
                                          shieldActive ? "True" : "False", other.sceneObject().name()));
    // After the player's death the shield no longer comes back: hits then count for nothing.
    if (!runIsActive()) return;
    const int failLayer = world().physics().layerIndex("objectiveGoalFail");
    // Objects on this layer mark missed goals and do not hurt the escort. A negative index means
    // the layer is not defined, and the test is skipped.
    if (failLayer >= 0 && other.sceneObject().layer() == failLayer) return;
    // One collision can bring several contacts; the grace period keeps them from taking the shield
    // and the objective together. A hit at 10 with a grace of 1.5 makes hits before 11.5 harmless.
    if (world().time() < gracePeriodEndTime) return;
    if (shieldActive) {
        if (shieldVisuals) shieldVisuals->setActive(false);
        playShieldGenerateAnim = true;
        shieldActive = false;
        shieldRegenerateElapsed = 0;
        gracePeriodEndTime = static_cast<float>(world().time()) + shieldLossGracePeriod;
        if (ShieldPop) ShieldPop->broadcastMessage("startSystem");
        return;
    }
    // Reached only with the shield down and the grace period over.
    if (auto objectives = ObjectiveController::instance()) objectives->FailObjective();
    explode();
    world().destroy(sceneObject());
}

void ObjectiveEscorted::explode() {
    ObjectFactory* factory = ObjectFactory::instance();
    if (!factory) return;
    engine::SceneObject* effect = factory->pooledExplosion(explosionTemplates);
    if (!effect) return;
    effect->transform().setParent(nullptr, true);
    if (geometry) effect->transform().setPosition(geometry->transform().position());
    engine::Ref<engine::SceneObject> placed(effect);
    // The escort is about to be destroyed, so the timers run on the effect's own pooled component,
    // or on the factory if it has none.
    engine::Component* host = effect->getComponent<PooledComponent>();
    engine::Component& timerHost = host ? *host : static_cast<engine::Component&>(*factory);
    // Gives the effect five seconds to play before it returns to the pool, provided that it and
    // the factory still exist.
    Tarnwick::AnimationHelper::playAfterDelay(timerHost, 5, [placed] {
        if (ObjectFactory* f = ObjectFactory::instance(); f && placed) f->returnPooledObject(placed.get());
    });
    Tarnwick::AnimationHelper::playOnNextFrame(timerHost, [placed] {
        if (placed) placed->sendMessage("startSystem");
    });
}

}  // namespace zorbly
