#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "world/pools/PooledComponent.hpp"

namespace engine {
template <class T>
class Type;
class Collider;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace zorbly {

class Movement;
class PlayerController;

/// A numbered goal object of a collectables objective: collected by touch or by hovering inside it
/// until its timer fills, missed at a fail point.
class ObjectiveGoal : public PooledComponent {
public:
    static constexpr std::string_view OBJECTIVE_GOAL_TAG = "ObjectiveGoal";
    static constexpr std::string_view OBJECTIVE_GOAL_FAIL_TAG = "ObjectiveGoalFailPoint";

    float requiredProximityTime = 0;  // seconds of hovering; 0 or less collects on touch
    engine::Ref<Movement> mover;
    int number = 0;
    engine::Ref<engine::SceneObject> goalTimer;
    float goalTimerScale = 1;
    engine::Ref<engine::SceneObject> hoverTimer;  // the filling indicator
    engine::Ref<engine::ui::CanvasGroup> goalTimerCanvas;
    float fillAmount = 0;  // hover progress, 24 is full
    float elapsedTime = 0;
    bool playerInside = false;
    bool objectiveComplete = false;
    engine::Ref<PlayerController> playerControl;
    std::vector<int> numbersIveBeen;
    bool isActive = false;

    static void describe(engine::Type<ObjectiveGoal>& type);

    void OnExitPool(ComponentObjectPool& pool) override;
    void onDestroy() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    void takeNumber(int goalNumber);
    void PlayerEnter(PlayerController& player);
    void PlayerExit();
    void ReturnSelf();
    void AddTimer();
    void Reset();
    void FadeGoalTimer(int direction);
    void moveToUIAnchor();
    void PrintHistory() const;

private:
    void collect();
    void setFill(float fraction);
    void scaleIndicator(bool up);
    engine::Routine flyToCounter();
};

/// The escorted object of an escort objective: follows the escort mount, scores a point a second,
/// and has a shield that a first hit pops; a hit while it is down fails the objective.
class ObjectiveEscorted : public engine::Component {
public:
    float shieldRegenerateTime = 1;         // seconds
    float shieldLossGracePeriod = 0.3333f;  // seconds
    engine::Ref<engine::SceneObject> shieldVisuals;
    engine::Ref<engine::Component> shieldGenerateAnim;  // a scale pulse, restarted by "reset"
    engine::Ref<engine::SceneObject> geometry;
    engine::ObjectList<engine::Ref<engine::SceneObject>> explosionTemplates;
    engine::Ref<engine::SceneObject> ShieldPop;  // a particle effect, started by "startSystem"
    bool playShieldGenerateAnim = false;
    float gracePeriodEndTime = -1;
    engine::Ref<Movement> mover;
    float elapsed = 0;
    float shieldRegenerateElapsed = 0;
    bool shieldActive = true;

    static void describe(engine::Type<ObjectiveEscorted>& type);

    void awake() override;
    void start() override;
    void onDestroy() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    /// Points the follower mover at what it should follow.
    void followTarget(engine::SceneObject* target);

private:
    void explode();
};

}  // namespace zorbly
